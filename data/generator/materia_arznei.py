# -*- coding: utf-8 -*-
"""Buch Arzneimittel: Kapitel, Untergruppen und ihre Glieder.

Docid-Schema: jedes Kapitel hat einen Block von 50 Nummern (1000, 1050, 1100, …);
Untergruppen liegen im Block ihres Kapitels. Ein Eintrag erhält die Docid seiner
Gruppe plus seine Position in der Gruppe (1, 2, …). Neue Einträge am Ende anhängen.
"""

from materia_util import G
import materia_arznei_1
import materia_arznei_2
import materia_arznei_3

ARZNEIEN = {}
for _h in materia_arznei_1.ARZNEIEN + materia_arznei_2.ARZNEIEN + materia_arznei_3.ARZNEIEN:
    if _h["key"] in ARZNEIEN:
        raise ValueError("Arzneimittel doppelt: " + _h["key"])
    ARZNEIEN[_h["key"]] = _h

KAPITEL = [
    G(1000, "Oberfläche lösende Mittel", "Exterior-Releasing Herbs", "Plantas que liberan el exterior",
      py="Jiě Biǎo Yào", zh="解表药", farbe="#8B2500",
      text=[
          "Oberfläche lösende Mittel sind überwiegend scharf und leicht. Sie öffnen die Poren, fördern ein leichtes Schwitzen und vertreiben äußere pathogene Faktoren, die in die Oberfläche – Haut, Muskeln und Wei-Qi-Schicht – eingedrungen sind.",
          "Leitsymptome eines Oberflächensyndroms sind Frösteln oder Abneigung gegen Wind, Fieber, Kopf- und Gliederschmerzen und ein oberflächlicher Puls. Nach dem Temperaturverhalten unterscheidet man scharf-warme Mittel gegen Wind-Kälte und scharf-kühle Mittel gegen Wind-Hitze.",
      ],
      vorsicht="Nicht lange kochen, damit die flüchtigen Inhaltsstoffe erhalten bleiben. Nur ein leichtes Schwitzen anstreben: starkes Schwitzen schädigt Qi und Flüssigkeiten. Vorsicht bei Qi-, Blut- und Yin-Mangel, nach Blutverlust und bei bereits starkem Schwitzen.",
      kw="Oberfläche, Erkältung, Grippe, Schwitzen, Diaphorese, Wind",
      gruppen=[
          G(1001, "Wind-Kälte lösend", "Warm, acrid herbs that release the exterior", "Plantas que dispersan viento-frío",
            py="Fā Sàn Fēng Hán Yào", zh="发散风寒药", farbe="#9C3D1C",
            text=[
                "Scharf-warme Mittel für Wind-Kälte-Syndrome: ausgeprägtes Frösteln, leichtes Fieber, Kopf- und Gliederschmerzen, kein Durst, dünner weißer Zungenbelag, oberflächlicher und gespannter Puls.",
                "[[ma_huang]] und [[gui_zhi]] wirken am stärksten schweißtreibend; [[jing_jie]] und [[fang_feng]] sind mild und auch bei Wind-Hitze einsetzbar; [[qiang_huo]], [[bai_zhi]] und [[xi_xin]] lindern besonders Kopf- und Gliederschmerzen.",
            ],
            vorsicht="Kontraindiziert bei Wind-Hitze und bei Yin-Mangel mit Hitze.",
            kw="Wind-Kälte, Frösteln, scharf-warm",
            glieder=["ma_huang", "gui_zhi", "zi_su_ye", "sheng_jiang", "jing_jie", "fang_feng",
                     "qiang_huo", "bai_zhi", "xi_xin"]),
          G(1020, "Wind-Hitze lösend", "Cool, acrid herbs that release the exterior", "Plantas que dispersan viento-calor",
            py="Fā Sàn Fēng Rè Yào", zh="发散风热药", farbe="#A64B2A",
            text=[
                "Scharf-kühle Mittel für Wind-Hitze-Syndrome und das Anfangsstadium von Wärmekrankheiten: Fieber, leichte Abneigung gegen Wind, Halsschmerzen, Durst, rote Zungenspitze, oberflächlicher und beschleunigter Puls.",
                "Einige Mittel der Gruppe haben wichtige zusätzliche Wirkungen: [[chai_hu]] bewegt das Leber-Qi, [[chai_hu]] und [[sheng_ma]] heben das Yang an, [[ge_gen]] entspannt den Nacken und erzeugt Flüssigkeiten.",
            ],
            vorsicht="Nicht bei Wind-Kälte ohne Hitze-Zeichen; Vorsicht bei Milz-Magen-Schwäche.",
            kw="Wind-Hitze, Halsschmerzen, scharf-kühl",
            glieder=["bo_he", "niu_bang_zi", "sang_ye", "ju_hua", "chai_hu", "ge_gen", "sheng_ma",
                     "dan_dou_chi"]),
      ]),
    G(1050, "Hitze klärende Mittel", "Heat-Clearing Herbs", "Plantas que eliminan el calor",
      py="Qīng Rè Yào", zh="清热药", farbe="#1F5F8B",
      text=[
          "Hitze klärende Mittel sind kalt oder kühl und überwiegend bitter. Sie behandeln innere Hitze-Syndrome: Fülle-Hitze in den verschiedenen Schichten (Qi-, Ying- und Xue-Schicht), feuchte Hitze, toxische Hitze und – mit einigen Mitteln – Mangel-Hitze.",
          "Die Untergruppen richten sich nach der Art der Hitze: Feuer ausleiten (Qi-Schicht), Feuchtigkeit trocknen (feuchte Hitze), Toxine ausleiten (Abszesse, Entzündungen) und Blut kühlen (Ying- und Xue-Schicht).",
      ],
      vorsicht="Kalte Mittel schädigen bei längerer Anwendung das Yang von Milz und Magen; bittere, trocknende Mittel können das Yin verletzen. Anwendung beenden, sobald die Hitze geklärt ist. Vorsicht bei Milz-Magen-Schwäche, Appetitlosigkeit und weichem Stuhl.",
      kw="Hitze, Fieber, Entzündung, Feuer",
      gruppen=[
          G(1051, "Hitze klären, Feuer ausleiten", "Herbs that clear heat and drain fire", "Plantas que eliminan el calor y drenan el fuego",
            py="Qīng Rè Xiè Huǒ Yào", zh="清热泻火药", farbe="#1B5276",
            text=[
                "Mittel gegen Hitze in der Qi-Schicht: hohes Fieber, starker Durst, Schwitzen, Unruhe, gelber Zungenbelag, flutender oder beschleunigter Puls. Viele wirken zugleich auf Lungen- und Magen-Hitze.",
            ],
            vorsicht="Nicht bei Fieber durch Mangel-Zustände ohne Fülle-Hitze.",
            kw="Qi-Schicht, Feuer, Durst, Fieber",
            glieder=["shi_gao", "zhi_mu", "zhi_zi", "lu_gen", "dan_zhu_ye"]),
          G(1060, "Hitze klären, Feuchtigkeit trocknen", "Herbs that clear heat and dry dampness", "Plantas que eliminan el calor y secan la humedad",
            py="Qīng Rè Zào Shī Yào", zh="清热燥湿药", farbe="#21618C",
            text=[
                "Bitter-kalte Mittel gegen feuchte Hitze: Durchfall, Dysenterie, Ikterus, heiße Miktion, Fluor, nässende Ekzeme, gelber, klebriger Zungenbelag. Merkregel: [[huang_qin]] wirkt vor allem im oberen, [[huang_lian]] im mittleren und [[huang_bai]] im unteren Erwärmer; [[long_dan_cao]] zielt auf die Leber-Gallenblasen-Leitbahn.",
            ],
            vorsicht="Sehr bitter und kalt: schädigen Milz, Magen und Yin. Kontraindiziert bei Milz-Magen-Kälte und Yin-Mangel ohne feuchte Hitze.",
            kw="feuchte Hitze, Durchfall, Ikterus, Fluor",
            glieder=["huang_qin", "huang_lian", "huang_bai", "long_dan_cao"]),
          G(1070, "Hitze klären, Toxine ausleiten", "Herbs that clear heat and resolve toxicity", "Plantas que eliminan el calor y las toxinas",
            py="Qīng Rè Jiě Dú Yào", zh="清热解毒药", farbe="#2874A6",
            text=[
                "Mittel gegen toxische Hitze (Re Du): Abszesse, Furunkel, Halsentzündungen, Mastitis, Dysenterie und fieberhafte Infekte mit starker Hitze. [[jin_yin_hua]] und [[lian_qiao]] wirken zugleich an der Oberfläche bei Wind-Hitze.",
            ],
            vorsicht="Nicht bei Abszessen durch Qi-Mangel mit dünnem Eiter; Vorsicht bei Milz-Magen-Kälte.",
            kw="Toxine, Abszess, Entzündung, Halsschmerzen",
            glieder=["jin_yin_hua", "lian_qiao", "pu_gong_ying"]),
          G(1080, "Hitze klären, Blut kühlen", "Herbs that clear heat and cool the blood", "Plantas que eliminan el calor y enfrían la sangre",
            py="Qīng Rè Liáng Xuè Yào", zh="清热凉血药", farbe="#2E86C1",
            text=[
                "Mittel gegen Hitze in der Ying- und Xue-Schicht: Fieber, das nachts zunimmt, Unruhe, Hautausschläge, Blutungen durch Hitze im Blut und eine scharlachrote Zunge. [[sheng_di_huang]] und [[xuan_shen]] nähren zugleich das Yin; [[mu_dan_pi]] und [[chi_shao]] bewegen zusätzlich das Blut.",
            ],
            vorsicht="Vorsicht bei Milz-Mangel mit Feuchtigkeit und weichem Stuhl.",
            kw="Blut kühlen, Ying-Schicht, Xue-Schicht, Blutung, Ausschlag",
            glieder=["sheng_di_huang", "xuan_shen", "mu_dan_pi", "chi_shao"]),
      ]),
    G(1100, "Ausleitende Mittel", "Downward-Draining Herbs", "Plantas purgantes",
      py="Xiè Xià Yào", zh="泻下药", farbe="#5C4033",
      text=[
          "Ausleitende Mittel fördern den Stuhlgang und leiten Fülle-Ansammlungen, Hitze, Kälte oder Wasser über den Darm aus. Man unterscheidet abführende Mittel ([[da_huang]], [[mang_xiao]]), befeuchtende Abführmittel ([[huo_ma_ren]]) und drastische Wasser ausleitende Mittel, die hier nicht aufgenommen sind.",
      ],
      vorsicht="Kontraindiziert in der Schwangerschaft, während der Menstruation und bei geschwächten Menschen (außer den milden befeuchtenden Mitteln). Absetzen, sobald der Stuhl wieder geht; nicht langfristig anwenden.",
      kw="Verstopfung, Abführmittel, Stuhlgang, Darm",
      glieder=["da_huang", "mang_xiao", "huo_ma_ren"]),
    G(1150, "Wind-Feuchtigkeit ausleitende Mittel", "Herbs that Dispel Wind-Dampness", "Plantas que eliminan viento-humedad",
      py="Qū Fēng Shī Yào", zh="祛风湿药", farbe="#4A5D23",
      text=[
          "Diese Mittel vertreiben Wind, Kälte und Feuchtigkeit aus Muskeln, Sehnen, Gelenken und Leitbahnen. Hauptindikation ist das Bi-Syndrom (schmerzhafte Obstruktion) mit Gelenkschmerzen, Schwere, Taubheit und eingeschränkter Beweglichkeit.",
          "Bei chronischen Verläufen werden sie mit Mitteln kombiniert, die Leber und Niere tonisieren und Sehnen und Knochen stärken (z. B. [[sang_ji_sheng]], [[du_zhong]]).",
      ],
      vorsicht="Viele dieser Mittel sind scharf und trocknend und können Yin und Blut schädigen: Vorsicht bei Yin- und Blut-Mangel.",
      kw="Bi-Syndrom, Rheuma, Gelenkschmerzen, Arthrose, Wind-Feuchtigkeit",
      glieder=["du_huo", "qin_jiao", "sang_ji_sheng"]),
    G(1200, "Feuchtigkeit umwandelnde Mittel", "Aromatic Herbs that Transform Dampness", "Plantas aromáticas que transforman la humedad",
      py="Huà Shī Yào", zh="化湿药", farbe="#205E5E",
      text=[
          "Aromatische, scharf-warme Mittel, die Feuchtigkeit im mittleren Erwärmer umwandeln und die Milz „wecken“. Typisch sind Völlegefühl im Oberbauch, Appetitlosigkeit, Übelkeit, Schweregefühl, weicher Stuhl, süßlicher oder fader Mundgeschmack und ein dicker, klebriger Zungenbelag.",
      ],
      vorsicht="Aromatische Mittel nicht lange kochen. Sie trocknen und können Yin und Flüssigkeiten schädigen: Vorsicht bei Yin-Mangel und Blut-Mangel.",
      kw="Feuchtigkeit, Verdauung, Völlegefühl, Zungenbelag, aromatisch",
      glieder=["huo_xiang", "cang_zhu", "hou_po", "sha_ren"]),
    G(1250, "Wasser ausleitende Mittel", "Herbs that Drain Dampness", "Plantas que drenan la humedad",
      py="Lì Shuǐ Shèn Shī Yào", zh="利水渗湿药", farbe="#2F5D7C",
      text=[
          "Meist süße und fade Mittel, die die Harnausscheidung fördern und Feuchtigkeit über die Blase ableiten. Indikationen sind Ödeme, spärlicher Urin, heiße und schmerzhafte Miktion (Lin-Syndrom), wässriger Durchfall, Schleim-Flüssigkeit und feuchte Hitze (Ikterus, Fluor).",
      ],
      vorsicht="Bei langem oder hoch dosiertem Gebrauch schädigen sie das Yin; Vorsicht bei Yin-Mangel, Spermatorrhoe und in der Schwangerschaft. Bei [[mu_tong]] unbedingt auf die richtige Stammpflanze achten.",
      kw="Ödeme, Diurese, Harnwegsinfekt, Feuchtigkeit, Urin",
      glieder=["fu_ling", "zhu_ling", "ze_xie", "yi_yi_ren", "che_qian_zi", "mu_tong"]),
    G(1300, "Innen wärmende Mittel", "Herbs that Warm the Interior", "Plantas que calientan el interior",
      py="Wēn Lǐ Yào", zh="温里药", farbe="#9A3412",
      text=[
          "Scharfe, warme bis heiße Mittel gegen innere Kälte: Kälte, die direkt in die Organe eingedrungen ist, oder Kälte durch Yang-Mangel. Typisch sind kalte Extremitäten, Abneigung gegen Kälte, kalte Bauchschmerzen, wässriger Durchfall, Erbrechen klarer Flüssigkeit, blasse Zunge und ein tiefer, langsamer Puls; im Extremfall droht ein Yang-Kollaps.",
      ],
      vorsicht="Kontraindiziert bei Hitze-Syndromen, Yin-Mangel und Blutungen durch Hitze; Vorsicht in der Schwangerschaft und bei heißem Klima. [[fu_zi]] ist toxisch und nur präpariert und ausreichend gekocht zu verwenden.",
      kw="Kälte, Yang-Mangel, wärmen, Bauchschmerz",
      glieder=["fu_zi", "gan_jiang", "rou_gui", "wu_zhu_yu"]),
    G(1350, "Qi regulierende Mittel", "Qi-Regulating Herbs", "Plantas que regulan el Qi",
      py="Lǐ Qì Yào", zh="理气药", farbe="#6B4E16",
      text=[
          "Diese meist scharfen, aromatischen und bitteren Mittel bewegen stagnierendes Qi und senken gegenläufiges Qi. Qi-Stagnation zeigt sich als Völle, Druckgefühl, wandernde, spannende Schmerzen, die mit der Stimmung wechseln; gegenläufiges Qi als Übelkeit, Erbrechen, Aufstoßen oder Husten.",
          "[[chen_pi]], [[mu_xiang]] und [[sha_ren]] wirken vor allem auf Milz und Magen, [[xiang_fu]] und [[chai_hu]] auf die Leber, [[zhi_shi]] bricht Stagnation kräftig auf.",
      ],
      vorsicht="Meist trocknend und zerstreuend: Vorsicht bei Qi- und Yin-Mangel und in der Schwangerschaft.",
      kw="Qi-Stagnation, Völlegefühl, Blähungen, Stimmung, Stress",
      glieder=["chen_pi", "zhi_shi", "zhi_ke", "mu_xiang", "xiang_fu", "da_fu_pi"]),
    G(1400, "Nahrungsstagnation lösende Mittel", "Herbs that Reduce Food Stagnation", "Plantas que eliminan el estancamiento de alimentos",
      py="Xiāo Shí Yào", zh="消食药", farbe="#7A5C1E",
      text=[
          "Verdauungsfördernde Mittel gegen Nahrungsstagnation: Völle und Druck im Oberbauch, faules Aufstoßen, saures Aufstoßen, Appetitlosigkeit, Übelkeit, Durchfall oder Verstopfung und ein dicker, „schmieriger“ Zungenbelag. Jedes Mittel hat Schwerpunkte: [[shan_zha]] für Fleisch und Fett, [[shen_qu]] für Getreide und Alkohol, [[mai_ya]] für Stärke und Milch, [[lai_fu_zi]] bei starker Völle mit Schleim.",
      ],
      vorsicht="Bei Milz-Mangel mit Tonika kombinieren; nicht langfristig ohne Stagnation geben.",
      kw="Verdauung, Völlegefühl, Nahrungsstagnation, Appetitlosigkeit",
      glieder=["shan_zha", "shen_qu", "lai_fu_zi", "mai_ya"]),
    G(1450, "Blutstillende Mittel", "Herbs that Stop Bleeding", "Plantas hemostáticas",
      py="Zhǐ Xuè Yào", zh="止血药", farbe="#7A1F3D",
      text=[
          "Blutstillende Mittel werden nach der Ursache der Blutung ausgewählt: Mittel, die das Blut kühlen (Hitze im Blut), Stasen lösen ([[san_qi]]), adstringieren oder die Leitbahnen wärmen ([[ai_ye]] bei Kälte und Mangel).",
      ],
      vorsicht="Immer die Ursache der Blutung mitbehandeln; stärkere oder unklare Blutungen gehören in ärztliche Abklärung.",
      kw="Blutung, Blutstillung, Hämostase",
      glieder=["san_qi", "ai_ye"]),
    G(1500, "Blut bewegende Mittel", "Herbs that Invigorate the Blood", "Plantas que activan la sangre",
      py="Huó Xuè Huà Yū Yào", zh="活血化瘀药", farbe="#8B1A1A",
      text=[
          "Blut bewegende Mittel fördern den Blutfluss und lösen Blutstasen (Xue Yu). Zeichen der Blutstase sind stechende, ortsfeste Schmerzen, die nachts zunehmen, tastbare Massen, dunkles Blut mit Klumpen, dunkle Lippen, eine violette Zunge mit gestauten Unterzungenvenen und ein rauer Puls.",
          "Da „Qi das Blut führt“, werden sie oft mit Qi regulierenden Mitteln kombiniert; bei Mangel-Zuständen mit Tonika.",
      ],
      vorsicht="Kontraindiziert in der Schwangerschaft; Vorsicht bei starker Menstruation, Blutungsneigung und unter Gerinnungshemmern.",
      kw="Blutstase, Schmerzen, Menstruation, Dysmenorrhoe, Durchblutung",
      glieder=["chuan_xiong", "dan_shen", "hong_hua", "tao_ren", "yi_mu_cao", "niu_xi", "yan_hu_suo"]),
    G(1550, "Schleim umwandelnde und Husten stillende Mittel", "Herbs that Transform Phlegm and Stop Cough", "Plantas que transforman la flema y detienen la tos",
      py="Huà Tán Zhǐ Ké Píng Chuǎn Yào", zh="化痰止咳平喘药", farbe="#3B4F6B",
      text=[
          "Schleim (Tan) entsteht vor allem durch eine Schwäche von Milz, Lunge und Niere im Flüssigkeitsstoffwechsel. Warme Mittel wie [[ban_xia]] und [[tian_nan_xing]] wandeln Kälte- und Feuchtigkeits-Schleim um; kühle Mittel wie Bei Mu, [[gua_lou]] und [[zhu_ru]] klären Schleim-Hitze; [[xing_ren]] und [[jie_geng]] regulieren das Lungen-Qi und stillen Husten.",
      ],
      vorsicht="Einige Mittel sind roh toxisch ([[ban_xia]], [[tian_nan_xing]]) und nur präpariert zu verwenden. Trocknende Mittel nicht bei trockenem Husten durch Yin-Mangel; bei Husten mit Blut besondere Vorsicht.",
      kw="Schleim, Husten, Asthma, Auswurf, Bronchitis",
      glieder=["ban_xia", "tian_nan_xing", "jie_geng", "chuan_bei_mu", "gua_lou", "zhu_ru", "xing_ren"]),
    G(1600, "Geist beruhigende Mittel", "Herbs that Calm the Spirit", "Plantas que calman el espíritu",
      py="Ān Shén Yào", zh="安神药", farbe="#4B3B6B",
      text=[
          "Geist beruhigende Mittel behandeln Unruhe, Schlaflosigkeit, Herzklopfen, Ängstlichkeit und Schreckhaftigkeit. Schwere Mittel (Mineralien, Muscheln: [[long_gu]], [[mu_li]]) verankern den Geist bei Fülle-Zuständen; pflanzliche Samen ([[suan_zao_ren]], [[bai_zi_ren]]) nähren Herz und Blut und beruhigen bei Mangel-Zuständen.",
      ],
      vorsicht="Mineralische Mittel belasten den Magen: nicht langfristig, bei Magenschwäche mit verdauungsfördernden Mitteln kombinieren. Ursache der Unruhe (Hitze, Schleim, Mangel) stets mitbehandeln.",
      kw="Schlaflosigkeit, Unruhe, Angst, Herzklopfen, Shen, Geist",
      glieder=["long_gu", "mu_li", "suan_zao_ren", "bai_zi_ren", "yuan_zhi", "ye_jiao_teng"]),
    G(1650, "Leber beruhigende und Wind löschende Mittel", "Herbs that Calm the Liver and Extinguish Wind", "Plantas que calman el hígado y extinguen el viento",
      py="Píng Gān Xī Fēng Yào", zh="平肝息风药", farbe="#2E5E4E",
      text=[
          "Diese Mittel besänftigen aufsteigendes Leber-Yang (Kopfschmerz, Schwindel, Tinnitus, Reizbarkeit, gerötetes Gesicht) und löschen inneren Wind (Zittern, Krämpfe, Taubheit, Lähmungen). Muscheln wie [[shi_jue_ming]] wirken durch Schwere; [[tian_ma]] und [[gou_teng]] löschen Wind; [[di_long]] öffnet zusätzlich die Kollateralen.",
      ],
      vorsicht="Kalte Mittel nicht bei Milz-Mangel mit Kälte; Muschelschalen vorkochen.",
      kw="Schwindel, Bluthochdruck, Kopfschmerz, Krämpfe, Leber-Wind, Leber-Yang",
      glieder=["tian_ma", "gou_teng", "shi_jue_ming", "di_long"]),
    G(1700, "Qi-tonisierende Mittel", "Qi Tonics", "Plantas que tonifican el Qi",
      py="Bǔ Qì Yào", zh="补气药", farbe="#8B6914",
      text=[
          "Qi-Tonika sind meist süß und stärken vor allem Milz und Lunge. Zeichen des Qi-Mangels sind Müdigkeit, Kurzatmigkeit, schwache Stimme, spontanes Schwitzen, Appetitlosigkeit, weicher Stuhl, eine blasse, geschwollene Zunge mit Zahneindrücken und ein schwacher Puls.",
          "Da die Milz die Quelle von Qi und Blut ist, bilden die Qi-Tonika auch die Grundlage vieler Blut-tonisierender Rezepturen.",
      ],
      vorsicht="Süße Tonika können Feuchtigkeit und Stagnation fördern: mit Qi regulierenden Mitteln (z. B. [[chen_pi]], [[mu_xiang]]) kombinieren. Nicht bei Fülle-Syndromen, nicht bei akuten Infekten (sie „verschließen die Tür vor dem Räuber“).",
      kw="Qi-Mangel, Müdigkeit, Erschöpfung, Milz, Tonikum, stärken",
      glieder=["ren_shen", "dang_shen", "huang_qi", "bai_zhu", "shan_yao", "gan_cao", "da_zao",
               "bai_bian_dou"]),
    G(1750, "Blut-tonisierende Mittel", "Blood Tonics", "Plantas que tonifican la sangre",
      py="Bǔ Xuè Yào", zh="补血药", farbe="#8B3A62",
      text=[
          "Blut-Tonika nähren das Blut von Herz und Leber. Zeichen des Blut-Mangels sind blasses, fahles Gesicht, blasse Lippen und Nägel, Schwindel, Sehstörungen, Herzklopfen, Schlafstörungen, Taubheitsgefühle, schwache, verspätete oder ausbleibende Menstruation, eine blasse Zunge und ein feiner Puls.",
      ],
      vorsicht="Viele Blut-Tonika sind schwer und klebrig und belasten die Verdauung: bei Milz-Schwäche mit Qi-Tonika und Qi regulierenden Mitteln kombinieren.",
      kw="Blut-Mangel, Anämie, Blässe, Menstruation, Schwindel",
      glieder=["dang_gui", "shu_di_huang", "bai_shao", "e_jiao", "he_shou_wu", "long_yan_rou"]),
    G(1800, "Yin-tonisierende Mittel", "Yin Tonics", "Plantas que tonifican el Yin",
      py="Bǔ Yīn Yào", zh="补阴药", farbe="#1F6B75",
      text=[
          "Yin-Tonika sind meist süß und kühl oder kalt und befeuchten. Sie behandeln den Yin-Mangel von Lunge, Magen, Herz, Leber und Niere: trockener Mund und Hals, trockener Husten, Hitze in den fünf Zentren, Nachtschweiß, Hitzewallungen, rote Zunge mit wenig Belag und ein feiner, beschleunigter Puls.",
      ],
      vorsicht="Befeuchtend und schwer verdaulich: Vorsicht bei Milz-Magen-Schwäche, Feuchtigkeit, Schleim und weichem Stuhl.",
      kw="Yin-Mangel, Trockenheit, Nachtschweiß, Hitzewallungen",
      glieder=["mai_men_dong", "tian_men_dong", "gou_qi_zi", "nu_zhen_zi"]),
    G(1850, "Yang-tonisierende Mittel", "Yang Tonics", "Plantas que tonifican el Yang",
      py="Bǔ Yáng Yào", zh="补阳药", farbe="#A0522D",
      text=[
          "Yang-Tonika sind warm und stärken vor allem das Nieren-Yang, die Wurzel des Yang im ganzen Körper. Zeichen des Nieren-Yang-Mangels sind Kälte, kalte Lenden und Knie, Schwäche und Schmerzen im Rücken, Impotenz, Unfruchtbarkeit, häufiges, klares Wasserlassen, Ödeme, eine blasse, geschwollene Zunge und ein tiefer, schwacher Puls.",
      ],
      vorsicht="Warm und trocknend: kontraindiziert bei Yin-Mangel mit Hitze und bei Fülle-Hitze. Yang-Tonika werden klassisch mit Yin-Tonika kombiniert („das Yang im Yin suchen“).",
      kw="Yang-Mangel, Niere, Kälte, Impotenz, Libido, Kreuzschmerzen",
      glieder=["lu_rong", "du_zhong", "tu_si_zi", "yin_yang_huo"]),
    G(1900, "Adstringierende Mittel", "Astringent Herbs", "Plantas astringentes",
      py="Shōu Sè Yào", zh="收涩药", farbe="#5F5F2A",
      text=[
          "Adstringierende Mittel sind meist sauer und herb. Sie halten zurück, was durch Schwäche verloren geht: Schweiß, Essenz (Spermatorrhoe), Urin, Stuhl (chronischer Durchfall), Blut und Fluor. Sie behandeln die Erscheinung; die zugrunde liegende Schwäche wird mit Tonika behandelt.",
      ],
      vorsicht="Nicht bei Fülle-Pathogenen (äußere Erkrankungen, feuchte Hitze, Nahrungsstagnation), da sie diese im Körper „einschließen“ würden.",
      kw="adstringieren, Schwitzen, Durchfall, Spermatorrhoe, Inkontinenz",
      glieder=["shan_zhu_yu", "wu_wei_zi", "wu_mei", "lian_zi"]),
]
