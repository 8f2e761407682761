# -*- coding: utf-8 -*-
"""Arzneimittel, Teil 3: Geist beruhigende, Leber beruhigende und Wind löschende,
tonisierende (Qi, Blut, Yin, Yang) und adstringierende Mittel."""

from materia_util import H

ARZNEIEN = [
    # ------------------------------------------------------------ Geist beruhigen
    H("long_gu", "Lóng Gǔ", "龙骨", "Os Draconis", "Fossile Knochen", "Dragon Bone (Fossil Bone)", "Hueso fósil (hueso de dragón)",
      gesch="süß, herb", temp="neutral", lb="Herz, Leber, Niere",
      wirk=[
          "Beruhigt den Geist durch Schwere",
          "Besänftigt die Leber und verankert das Yang",
          "Adstringiert und festigt (kalziniert)",
          "Äußerlich: fördert die Wundheilung",
      ],
      ind=[
          "Unruhe, Herzklopfen, Schlaflosigkeit, Schreckhaftigkeit ([[gui_zhi_long_gu_mu_li_tang]])",
          "Schwindel und Reizbarkeit durch aufsteigendes Leber-Yang",
          "Spermatorrhoe, Nachtschweiß, spontanes Schwitzen, Fluor, Metrorrhagie",
          "Äußerlich bei nässenden Ekzemen und schlecht heilenden Wunden",
      ],
      dos="15–30 g, zerkleinert und vorkochen; kalziniert (Duàn Lóng Gǔ) zum Adstringieren.",
      vors=[
          "Kontraindiziert bei feuchter Hitze und Fülle-Pathogenen, die durch das Adstringieren festgehalten würden.",
      ],
      hinweis="Fossiles Material: Herkunft und Legalität sind oft unklar (Fossilienschutz). Mu Li ist ein gebräuchlicher Ersatz.",
      kw="Fossil, Drachenknochen, Unruhe, Schlaflosigkeit, Schwitzen, Spermatorrhoe"),

    H("mu_li", "Mǔ Lì", "牡蛎", "Concha Ostreae", "Austernschale", "Oyster Shell", "Concha de ostra",
      gesch="salzig", temp="leicht kalt", lb="Leber, Gallenblase, Niere",
      wirk=[
          "Besänftigt die Leber und verankert das Yang",
          "Beruhigt den Geist",
          "Erweicht Verhärtungen und löst Knoten",
          "Adstringiert (kalziniert) und neutralisiert Magensäure",
      ],
      ind=[
          "Schwindel, Tinnitus und Reizbarkeit durch aufsteigendes Leber-Yang bei Yin-Mangel",
          "Unruhe, Herzklopfen, Schlaflosigkeit ([[gui_zhi_long_gu_mu_li_tang]])",
          "Lymphknotenschwellungen, Struma",
          "Nachtschweiß, spontanes Schwitzen, Spermatorrhoe, Fluor; saures Aufstoßen",
      ],
      dos="9–30 g, zerkleinert und vorkochen.",
      vors=["Vorsicht bei Kälte durch Mangel; kalziniert nicht bei Fülle-Pathogenen."],
      kw="Auster, Ostrea, Calciumcarbonat, Unruhe, Schwindel, Schwitzen, Knoten, Sodbrennen"),

    H("suan_zao_ren", "Suān Zǎo Rén", "酸枣仁", "Semen Ziziphi spinosae", "Samen der Dornigen Jujube", "Sour Jujube Seed", "Semilla de azufaifo",
      gesch="süß, sauer", temp="neutral", lb="Herz, Leber, Gallenblase",
      wirk=[
          "Nährt das Herz, tonisiert die Leber und beruhigt den Geist",
          "Hält Schweiß zurück",
      ],
      ind=[
          "Unruhe, Schlaflosigkeit, Herzklopfen und Ängstlichkeit bei Herz- und Leber-Blut-Mangel ([[suan_zao_ren_tang]], [[gui_pi_tang]], [[tian_wang_bu_xin_dan]])",
          "Spontanes Schwitzen und Nachtschweiß",
      ],
      dos="10–15 g, zerstoßen; als Pulver 1,5–3 g vor dem Schlafengehen.",
      vors=["Vorsicht bei Fülle-Hitze und starkem Durchfall."],
      kw="Ziziphus jujuba var. spinosa, Jujube, Schlaflosigkeit, Unruhe, Angst, Schwitzen"),

    H("bai_zi_ren", "Bǎi Zǐ Rén", "柏子仁", "Semen Platycladi", "Lebensbaumsamen", "Arborvitae Seed", "Semilla de tuya",
      gesch="süß", temp="neutral", lb="Herz, Niere, Dickdarm",
      wirk=[
          "Nährt das Herz und beruhigt den Geist",
          "Befeuchtet den Darm",
      ],
      ind=[
          "Herzklopfen, Schlaflosigkeit, Vergesslichkeit und Nachtschweiß bei Herz-Blut- und Yin-Mangel ([[tian_wang_bu_xin_dan]])",
          "Verstopfung durch Trockenheit bei älteren Menschen und nach der Geburt",
      ],
      dos="3–10 g.",
      vors=["Kontraindiziert bei Durchfall und viel Schleim."],
      kw="Platycladus orientalis, Thuja, Lebensbaum, Schlaflosigkeit, Herzklopfen, Verstopfung"),

    H("yuan_zhi", "Yuǎn Zhì", "远志", "Radix Polygalae", "Kreuzblumenwurzel", "Polygala Root", "Raíz de polígala",
      gesch="bitter, scharf", temp="warm", lb="Herz, Niere, Lunge",
      wirk=[
          "Beruhigt den Geist und verbindet Herz und Niere",
          "Wandelt Schleim um und öffnet die Sinnesöffnungen",
          "Reduziert Abszesse",
      ],
      ind=[
          "Unruhe, Schlaflosigkeit, Herzklopfen, Vergesslichkeit ([[gui_pi_tang]], [[tian_wang_bu_xin_dan]])",
          "Schleim, der die Öffnungen des Herzens trübt: Verwirrtheit, Epilepsie",
          "Husten mit zähem, schwer abzuhustendem Schleim",
          "Abszesse, Mastitis (innerlich und äußerlich)",
      ],
      dos="3–10 g; präpariert (Zhì Yuǎn Zhì) weniger magenreizend.",
      vors=["Reizt den Magen: Vorsicht bei Gastritis und Magengeschwür; kontraindiziert bei Fülle-Hitze und Yin-Mangel mit Hitze."],
      kw="Polygala tenuifolia, Kreuzblume, Schlaflosigkeit, Vergesslichkeit, Gedächtnis, Schleim"),

    H("ye_jiao_teng", "Yè Jiāo Téng", "夜交藤", "Caulis Polygoni multiflori", "Knöterichstängel", "Fleeceflower Stem", "Tallo de polygonum multiflorum",
      gesch="süß, leicht bitter", temp="neutral", lb="Herz, Leber",
      wirk=[
          "Nährt Herz und Blut und beruhigt den Geist",
          "Öffnet die Leitbahnen und vertreibt Wind",
          "Lindert Juckreiz (äußerlich)",
      ],
      ind=[
          "Schlaflosigkeit und unruhiger, traumreicher Schlaf bei Blut- und Yin-Mangel ([[tian_ma_gou_teng_yin]])",
          "Gliederschmerzen und Taubheit bei Blut-Mangel",
          "Juckende Hautausschläge (als Waschung)",
      ],
      dos="9–15 g, bis 30 g.",
      vors=["Gut verträglich; wie bei He Shou Wu auf Leberwerte achten."],
      kw="Polygonum multiflorum, Shou Wu Teng, Schlaflosigkeit, Träume, Juckreiz"),

    # ------------------------------------------------------------ Leber beruhigen, Wind löschen
    H("tian_ma", "Tiān Má", "天麻", "Rhizoma Gastrodiae", "Gastrodia-Knolle", "Gastrodia", "Rizoma de gastrodia",
      gesch="süß", temp="neutral", lb="Leber",
      wirk=[
          "Löscht Leber-Wind und stoppt Krämpfe",
          "Besänftigt die Leber und senkt das Leber-Yang",
          "Vertreibt Wind, öffnet die Leitbahnen und lindert Schmerzen",
      ],
      ind=[
          "Krämpfe, Epilepsie, Tetanus, Fieberkrämpfe bei Kindern – bei Kälte wie bei Hitze",
          "Schwindel und Kopfschmerz durch Leber-Yang ([[tian_ma_gou_teng_yin]]) oder Wind-Schleim",
          "Taubheit der Glieder, Halbseitenlähmung, Bi-Syndrom",
      ],
      dos="3–10 g; als Pulver 1–1,5 g.",
      vors=["Vorsicht bei Blut-Mangel ohne Wind."],
      hinweis="Gilt als Hauptmittel bei Schwindel jeder Ursache.",
      kw="Gastrodia elata, Schwindel, Kopfschmerz, Krämpfe, Epilepsie, Leber-Wind"),

    H("gou_teng", "Gōu Téng", "钩藤", "Ramulus Uncariae cum Uncis", "Uncaria-Zweige mit Haken", "Uncaria (Gambir Vine)", "Ramita de uncaria",
      gesch="süß", temp="kühl", lb="Leber, Perikard",
      wirk=[
          "Löscht Wind und stoppt Krämpfe",
          "Klärt Hitze und besänftigt das Leber-Yang",
      ],
      ind=[
          "Kopfschmerz, Schwindel und gerötete Augen durch Leber-Yang oder Leber-Hitze ([[tian_ma_gou_teng_yin]])",
          "Krämpfe bei hohem Fieber, Fieberkrämpfe bei Kindern, Epilepsie",
          "Wind-Hitze mit Kopfschmerz",
      ],
      dos="3–12 g; erst zum Schluss zugeben (nicht länger als 10–20 Minuten kochen).",
      vors=["Nicht bei Zuständen ohne Hitze."],
      hinweis="Nicht mit der südamerikanischen „Katzenkralle“ (Uncaria tomentosa) verwechseln.",
      kw="Uncaria rhynchophylla, Schwindel, Bluthochdruck, Krämpfe, Leber-Yang, Kopfschmerz"),

    H("shi_jue_ming", "Shí Jué Míng", "石决明", "Concha Haliotidis", "Seeohrmuschel-Schale", "Abalone Shell", "Concha de abulón",
      gesch="salzig", temp="kalt", lb="Leber",
      wirk=[
          "Besänftigt die Leber und senkt das Leber-Yang",
          "Klärt Leber-Hitze und erhellt die Augen",
      ],
      ind=[
          "Schwindel, Kopfschmerz, Reizbarkeit und Tinnitus durch aufsteigendes Leber-Yang ([[tian_ma_gou_teng_yin]])",
          "Gerötete, schmerzende, geschwollene Augen, verschwommenes Sehen, Lichtscheu",
      ],
      dos="6–20 g, bis 30 g; zerkleinert und vorkochen.",
      vors=["Kontraindiziert bei Milz-Magen-Schwäche mit Kälte und Appetitlosigkeit."],
      kw="Haliotis, Abalone, Schwindel, Bluthochdruck, Augen, Leber-Yang"),

    H("di_long", "Dì Lóng", "地龙", "Pheretima", "Regenwurm", "Earthworm", "Lombriz de tierra",
      gesch="salzig", temp="kalt", lb="Leber, Milz, Blase",
      wirk=[
          "Klärt Hitze, löscht Wind und stoppt Krämpfe",
          "Öffnet die Kollateralen (Luo)",
          "Klärt Lungen-Hitze und lindert Keuchen",
          "Fördert die Harnausscheidung",
      ],
      ind=[
          "Krämpfe und Delirium bei hohem Fieber",
          "Halbseitenlähmung nach Schlaganfall ([[bu_yang_huan_wu_tang]])",
          "Bi-Syndrom mit Hitze und Gelenkschwellung",
          "Keuchen durch Lungen-Hitze; spärlicher Urin durch Hitze",
      ],
      dos="5–10 g; als Pulver 1–2 g.",
      vors=["Kontraindiziert bei Milz-Magen-Schwäche ohne Hitze; allergische Reaktionen möglich."],
      kw="Pheretima aspergillum, Regenwurm, Schlaganfall, Lähmung, Krämpfe, Asthma"),

    # ------------------------------------------------------------ Qi tonisieren
    H("ren_shen", "Rén Shēn", "人参", "Radix Ginseng", "Ginsengwurzel", "Ginseng", "Ginseng",
      gesch="süß, leicht bitter", temp="leicht warm", lb="Herz, Lunge, Milz",
      wirk=[
          "Tonisiert das Ursprungs-Qi (Yuan Qi) kräftig und rettet aus dem Kollaps",
          "Tonisiert Milz und Lunge",
          "Erzeugt Flüssigkeiten und lindert Durst",
          "Beruhigt den Geist und stärkt die geistige Leistungsfähigkeit",
      ],
      ind=[
          "Qi-Kollaps nach schweren Blutungen, Erbrechen oder Durchfall: flacher Atem, kalter Schweiß, schwacher Puls (allein oder mit Fu Zi)",
          "Milz-Qi-Mangel mit Müdigkeit, Appetitlosigkeit und Durchfall ([[si_jun_zi_tang]], [[li_zhong_wan]])",
          "Lungen-Qi-Mangel mit Kurzatmigkeit, schwacher Stimme und spontanem Schwitzen",
          "Schädigung von Qi und Yin nach Fieber, Durst, Xiao-Ke ([[sheng_mai_san]])",
          "Herzklopfen, Schlaflosigkeit und Vergesslichkeit bei Herz-Qi- und Blut-Mangel ([[gui_pi_tang]])",
      ],
      dos="3–9 g, getrennt kochen; zur Rettung aus dem Kollaps 15–30 g; als Pulver 1–2 g.",
      vors=[
          "Kontraindiziert bei Fülle-Hitze und Fülle-Syndromen sowie bei Yin-Mangel mit Hitze ohne Qi-Mangel.",
          "Traditionell nicht mit Li Lu (Veratrum) kombinieren und nicht zusammen mit Lai Fu Zi einnehmen.",
          "Wechselwirkungen mit Warfarin und Antidiabetika möglich; hohe Dosen können Blutdruck, Unruhe und Schlaflosigkeit steigern.",
      ],
      hinweis="Hóng Shēn (gedämpfter „roter“ Ginseng) ist wärmer; Xī Yáng Shēn (Amerikanischer Ginseng) ist kühl und nährt das Yin. In Rezepturen wird Ren Shen häufig durch die zwei- bis dreifache Menge Dang Shen ersetzt – nicht jedoch zur Rettung aus dem Kollaps.",
      kw="Panax ginseng, Ginseng, Erschöpfung, Müdigkeit, Kollaps, Qi-Mangel, Yuan Qi"),

    H("dang_shen", "Dǎng Shēn", "党参", "Radix Codonopsis", "Glockenwinden-Wurzel", "Codonopsis Root", "Raíz de codonopsis",
      gesch="süß", temp="neutral", lb="Milz, Lunge",
      wirk=[
          "Tonisiert das Qi von Milz und Lunge",
          "Nährt das Blut und erzeugt Flüssigkeiten",
      ],
      ind=[
          "Milz-Qi-Mangel mit Müdigkeit, Appetitlosigkeit und weichem Stuhl",
          "Lungen-Qi-Mangel mit Kurzatmigkeit und Husten",
          "Qi- und Blut-Mangel mit Blässe und Schwindel",
          "Preiswerter Ersatz für Ren Shen in vielen Rezepturen ([[si_jun_zi_tang]], [[bu_zhong_yi_qi_tang]])",
      ],
      dos="9–30 g.",
      vors=["Traditionell nicht mit Li Lu (Veratrum) kombinieren; Vorsicht bei Fülle-Hitze."],
      kw="Codonopsis pilosula, Glockenwinde, Müdigkeit, Qi-Mangel, Milz, Ginseng-Ersatz"),

    H("huang_qi", "Huáng Qí", "黄芪", "Radix Astragali", "Tragantwurzel", "Astragalus Root", "Raíz de astrágalo",
      gesch="süß", temp="leicht warm", lb="Milz, Lunge",
      wirk=[
          "Tonisiert das Qi und hebt das Yang an",
          "Festigt die Oberfläche und stoppt Schwitzen",
          "Fördert die Harnausscheidung und reduziert Ödeme",
          "Leitet Eiter aus und fördert die Wundheilung",
          "Tonisiert das Qi, um Blut zu erzeugen und stagnierendes Blut zu bewegen",
      ],
      ind=[
          "Milz-Qi-Mangel; Absinken des Mitte-Qi mit Organsenkung und chronischem Durchfall ([[bu_zhong_yi_qi_tang]])",
          "Spontanes Schwitzen und Infektanfälligkeit bei Oberflächenschwäche ([[yu_ping_feng_san]])",
          "Ödeme bei Qi-Mangel",
          "Chronische, schlecht heilende Geschwüre",
          "Blut-Mangel ([[dang_gui_bu_xue_tang]], [[gui_pi_tang]]); Halbseitenlähmung und Taubheit ([[bu_yang_huan_wu_tang]])",
      ],
      dos="9–30 g, in besonderen Rezepturen bis 120 g. Roh für Oberfläche, Ödeme und Geschwüre; mit Honig geröstet (Zhì Huáng Qí) zum Tonisieren und Anheben.",
      vors=[
          "Kontraindiziert bei Fülle-Syndromen, Oberflächen-Fülle, Nahrungsstagnation, Yin-Mangel mit Yang-Überschuss und im Anfangsstadium heißer Abszesse.",
          "Immunstimulierend: Vorsicht bei Autoimmunerkrankungen und unter Immunsuppressiva.",
      ],
      kw="Astragalus membranaceus, Astragalus mongholicus, Tragant, Immunsystem, Schwitzen, Prolaps, Erschöpfung, Ödeme"),

    H("bai_zhu", "Bái Zhú", "白术", "Rhizoma Atractylodis macrocephalae", "Großköpfiger Atractylodes-Wurzelstock", "White Atractylodes", "Rizoma de atractylodes blanco",
      gesch="bitter, süß", temp="warm", lb="Milz, Magen",
      wirk=[
          "Tonisiert das Qi und stärkt die Milz",
          "Trocknet Feuchtigkeit und fördert die Harnausscheidung",
          "Festigt die Oberfläche und stoppt Schwitzen",
          "Beruhigt den Fötus",
      ],
      ind=[
          "Milz-Qi-Mangel mit Müdigkeit, Appetitlosigkeit und Durchfall ([[si_jun_zi_tang]], [[shen_ling_bai_zhu_san]])",
          "Ödeme und Schleim-Flüssigkeit bei Milz-Mangel ([[wu_ling_san]], [[zhen_wu_tang]])",
          "Spontanes Schwitzen ([[yu_ping_feng_san]])",
          "Unruhiger Fötus bei Milz-Mangel",
      ],
      dos="6–12 g; geröstet (Chǎo Bái Zhú) stärker Milz-stärkend und gegen Durchfall.",
      vors=["Trocknet: kontraindiziert bei Yin-Mangel mit Hitze und Flüssigkeitsmangel."],
      kw="Atractylodes macrocephala, Milz, Verdauung, Durchfall, Ödeme, Schwitzen, Schwangerschaft"),

    H("shan_yao", "Shān Yào", "山药", "Rhizoma Dioscoreae", "Chinesische Yamswurzel", "Chinese Yam", "Ñame chino",
      gesch="süß", temp="neutral", lb="Milz, Lunge, Niere",
      wirk=[
          "Tonisiert das Qi und nährt das Yin von Milz, Lunge und Niere",
          "Festigt die Niere und hält die Essenz zurück",
          "Stillt Durchfall und Fluor",
      ],
      ind=[
          "Milz-Mangel mit Appetitlosigkeit, chronischem Durchfall und Müdigkeit ([[shen_ling_bai_zhu_san]])",
          "Lungen-Mangel mit chronischem Husten und Keuchen",
          "Nieren-Mangel mit Spermatorrhoe, häufigem Wasserlassen und Fluor ([[liu_wei_di_huang_wan]], [[shen_qi_wan]])",
          "Xiao-Ke",
      ],
      dos="15–30 g; als Nahrungsmittel auch mehr.",
      vors=["Vorsicht bei Feuchtigkeit oder Nahrungsstagnation mit Völlegefühl."],
      kw="Dioscorea opposita, Yams, Milz, Niere, Durchfall, Fluor, Diabetes"),

    H("gan_cao", "Gān Cǎo", "甘草", "Radix Glycyrrhizae", "Süßholzwurzel", "Licorice Root", "Regaliz",
      gesch="süß", temp="neutral", lb="Herz, Lunge, Milz, Magen",
      wirk=[
          "Tonisiert das Qi von Milz und Herz",
          "Befeuchtet die Lunge und stillt Husten",
          "Lindert Krämpfe und Schmerzen",
          "Klärt Hitze und entgiftet (roh)",
          "Harmonisiert die Wirkung der anderen Mittel einer Rezeptur",
      ],
      ind=[
          "Milz-Qi-Mangel mit Müdigkeit und weichem Stuhl ([[si_jun_zi_tang]])",
          "Herz-Qi-Mangel mit unregelmäßigem Puls und Herzklopfen",
          "Husten und Keuchen, bei Kälte wie bei Hitze",
          "Krämpfe und Schmerzen in Bauch und Gliedern (mit Bai Shao)",
          "Halsschmerzen, Abszesse, Vergiftungen (roh)",
          "Als Botschafter in sehr vielen Rezepturen",
      ],
      dos="2–10 g. Roh (Shēng Gān Cǎo) klärt Hitze und entgiftet; mit Honig geröstet (Zhì Gān Cǎo) tonisiert das Qi.",
      vors=[
          "Längere Einnahme oder hohe Dosen können durch Glycyrrhizin einen Pseudohyperaldosteronismus auslösen (Ödeme, Bluthochdruck, Kaliummangel): Vorsicht bei Bluthochdruck, Herz- und Nierenerkrankungen sowie unter Diuretika, Digitalis und Kortikoiden.",
          "Vorsicht bei Feuchtigkeit mit Völlegefühl und Erbrechen.",
          "Traditionell nicht mit Hai Zao, Da Ji, Gan Sui oder Yuan Hua kombinieren.",
      ],
      kw="Glycyrrhiza uralensis, Süßholz, Lakritze, Zhi Gan Cao, harmonisieren, Husten, Krämpfe, Botschafter"),

    H("da_zao", "Dà Zǎo", "大枣", "Fructus Jujubae", "Jujube", "Jujube (Chinese Date)", "Azufaifa (dátil chino)",
      gesch="süß", temp="warm", lb="Milz, Magen, Herz",
      wirk=[
          "Tonisiert das Qi von Milz und Magen",
          "Nährt das Blut und beruhigt den Geist",
          "Harmonisiert und mildert die Wirkung scharfer oder drastischer Mittel",
      ],
      ind=[
          "Milz-Magen-Schwäche mit Müdigkeit, Appetitlosigkeit und weichem Stuhl",
          "Unruhe, Weinerlichkeit und Stimmungsschwankungen (Zang Zao)",
          "Mit Sheng Jiang zur Harmonisierung von Ying und Wei ([[gui_zhi_tang]]) sowie von Milz und Magen ([[xiao_chai_hu_tang]])",
      ],
      dos="6–15 g bzw. 3–12 Stück, aufgebrochen.",
      vors=["Vorsicht bei Feuchtigkeit, Nahrungsstagnation mit Völlegefühl und Schleim-Hitze."],
      kw="Ziziphus jujuba, Jujube, Chinesische Dattel, Milz, Blut, Unruhe, harmonisieren"),

    H("bai_bian_dou", "Bái Biǎn Dòu", "白扁豆", "Semen Lablab album", "Helmbohnen-Samen", "Hyacinth Bean", "Semilla de dólico",
      gesch="süß", temp="leicht warm", lb="Milz, Magen",
      wirk=[
          "Stärkt die Milz und wandelt Feuchtigkeit um",
          "Löst Sommerhitze-Feuchtigkeit",
      ],
      ind=[
          "Milz-Mangel mit Feuchtigkeit: Durchfall, Appetitlosigkeit, Fluor ([[shen_ling_bai_zhu_san]])",
          "Sommerhitze-Feuchtigkeit mit Erbrechen und Durchfall",
      ],
      dos="9–15 g.",
      vors=["Roh giftig (Lektine): nur gut gekocht oder geröstet verwenden."],
      kw="Lablab purpureus, Dolichos, Helmbohne, Durchfall, Milz, Sommerhitze"),

    # ------------------------------------------------------------ Blut tonisieren
    H("dang_gui", "Dāng Guī", "当归", "Radix Angelicae sinensis", "Chinesische Engelwurz", "Chinese Angelica Root", "Angélica china",
      gesch="süß, scharf", temp="warm", lb="Herz, Leber, Milz",
      wirk=[
          "Nährt das Blut",
          "Bewegt das Blut, reguliert die Menstruation und lindert Schmerzen",
          "Befeuchtet den Darm",
          "Reduziert Schwellungen und fördert die Gewebeneubildung",
      ],
      ind=[
          "Blut-Mangel mit Blässe, Schwindel und Herzklopfen ([[si_wu_tang]], [[dang_gui_bu_xue_tang]])",
          "Menstruationsstörungen, Amenorrhoe, Dysmenorrhoe – Hauptmittel der Frauenheilkunde",
          "Schmerzen durch Blutstase, Kälte, Traumen oder Bi-Syndrom ([[sheng_hua_tang]])",
          "Verstopfung durch Blut-Mangel bei älteren Menschen und nach der Geburt",
          "Leber-Blut-Mangel mit Leber-Qi-Stagnation ([[xiao_yao_san]])",
      ],
      dos="6–12 g; in Wein präpariert stärker Blut bewegend. Kopf (Guī Tóu) nährt und stillt Blutungen, Körper (Guī Shēn) nährt, Wurzelenden (Guī Wěi) bewegen, die ganze Wurzel (Quán Dāng Guī) nährt und bewegt.",
      vors=[
          "Kontraindiziert bei Durchfall durch Milz-Mangel und bei Feuchtigkeit mit Völlegefühl.",
          "Vorsicht bei starker Menstruation, in der Schwangerschaft und unter Gerinnungshemmern (Warfarin).",
      ],
      kw="Angelica sinensis, Engelwurz, Dong Quai, Blut-Mangel, Menstruation, Frauenheilkunde, Verstopfung"),

    H("shu_di_huang", "Shú Dì Huáng", "熟地黄", "Radix Rehmanniae praeparata", "Rehmannia-Wurzel, präpariert", "Prepared Rehmannia", "Rehmannia preparada",
      gesch="süß", temp="leicht warm", lb="Leber, Niere",
      wirk=[
          "Nährt das Blut",
          "Nährt das Yin und tonisiert Essenz (Jing) und Mark",
      ],
      ind=[
          "Blut-Mangel mit Blässe, Schwindel, Herzklopfen und Menstruationsstörungen ([[si_wu_tang]], [[ba_zhen_tang]])",
          "Nieren-Yin-Mangel mit Knochendampf, Nachtschweiß, Spermatorrhoe und Xiao-Ke ([[liu_wei_di_huang_wan]])",
          "Jing- und Blut-Mangel: Schwäche in Lenden und Knien, Tinnitus, vorzeitiges Ergrauen, Entwicklungsverzögerung ([[you_gui_wan]])",
      ],
      dos="9–15 g, bis 30 g.",
      vors=[
          "Schwer und klebrig: kontraindiziert bei Milz-Magen-Schwäche, Qi-Stagnation, viel Schleim, Völle und weichem Stuhl.",
          "Zur Vermeidung von Stagnation mit Sha Ren oder Chen Pi kombinieren.",
      ],
      kw="Rehmannia glutinosa, Shu Di, Blut-Mangel, Yin-Mangel, Niere, Essenz, Jing"),

    H("bai_shao", "Bái Sháo", "白芍", "Radix Paeoniae alba", "Weiße Pfingstrosenwurzel", "White Peony Root", "Raíz de peonía blanca",
      gesch="bitter, sauer", temp="leicht kalt", lb="Leber, Milz",
      wirk=[
          "Nährt das Blut und reguliert die Menstruation",
          "Besänftigt die Leber und lindert Schmerzen und Krämpfe",
          "Bewahrt das Yin und hält Schweiß zurück",
          "Besänftigt das Leber-Yang",
      ],
      ind=[
          "Blut-Mangel mit Menstruationsstörungen und Dysmenorrhoe ([[si_wu_tang]])",
          "Flanken-, Bauch- und Gliederschmerzen, Krämpfe bei Leber-Disharmonie ([[xiao_yao_san]], [[si_ni_san]], [[tong_xie_yao_fang]])",
          "Schwitzen bei Disharmonie von Ying und Wei ([[gui_zhi_tang]]); Nachtschweiß",
          "Kopfschmerz und Schwindel durch Leber-Yang",
      ],
      dos="6–15 g, bis 30 g.",
      vors=[
          "Vorsicht bei Yang-Mangel mit Kälte im Bauch und Durchfall.",
          "Traditionell nicht mit Li Lu (Veratrum) kombinieren.",
      ],
      hinweis="Bai Shao nährt und besänftigt, Chi Shao kühlt und bewegt das Blut.",
      kw="Paeonia lactiflora, Pfingstrose, Krämpfe, Blut-Mangel, Leber, Menstruation"),

    H("e_jiao", "Ē Jiāo", "阿胶", "Colla Corii Asini", "Eselshautgelatine", "Donkey-Hide Gelatin", "Gelatina de piel de asno",
      gesch="süß", temp="neutral", lb="Lunge, Leber, Niere",
      wirk=[
          "Nährt das Blut",
          "Stillt Blutungen",
          "Nährt das Yin und befeuchtet die Lunge",
      ],
      ind=[
          "Blut-Mangel mit Schwindel, Herzklopfen und Blässe",
          "Blutungen jeder Art, besonders Metrorrhagie und Blutungen in der Schwangerschaft ([[jiao_ai_tang]])",
          "Unruhe und Schlaflosigkeit bei Yin-Mangel mit Hitze",
          "Trockener Husten bei Lungen-Yin-Mangel",
      ],
      dos="3–9 g; nicht mitkochen, sondern im heißen Dekokt oder Wasser auflösen.",
      vors=[
          "Klebrig: Vorsicht bei Milz-Magen-Schwäche, Erbrechen und Durchfall.",
          "Die stark gestiegene Nachfrage nach Eselshäuten ist aus Tierschutzgründen umstritten; pflanzliche Alternativen erwägen.",
      ],
      kw="Esel, Gelatine, Blut-Mangel, Blutung, Metrorrhagie, Yin-Mangel"),

    H("he_shou_wu", "Hé Shǒu Wū", "何首乌", "Radix Polygoni multiflori praeparata", "Vielblütiger Knöterich, präpariert", "Prepared Fleeceflower Root", "Raíz de polygonum multiflorum preparada",
      gesch="bitter, süß, herb", temp="leicht warm", lb="Leber, Niere",
      wirk=[
          "Nährt Blut und Essenz und tonisiert Leber und Niere",
          "Roh (Shēng Hé Shǒu Wū): entgiftet und befeuchtet den Darm",
      ],
      ind=[
          "Blut- und Jing-Mangel: Schwindel, Tinnitus, vorzeitiges Ergrauen, Schwäche in Lenden und Knien, Spermatorrhoe",
          "Roh: Verstopfung bei Blut-Mangel, Abszesse",
      ],
      dos="6–12 g.",
      vors=[
          "Fälle von Leberschädigung sind beschrieben: nicht hoch dosiert und nicht langfristig einnehmen, Leberwerte kontrollieren, nicht bei Lebererkrankungen.",
          "Vorsicht bei Durchfall und Schleim-Feuchtigkeit.",
      ],
      kw="Polygonum multiflorum, Fallopia multiflora, Fo Ti, Haare, Ergrauen, Blut-Mangel, Leber"),

    H("long_yan_rou", "Lóng Yǎn Ròu", "龙眼肉", "Arillus Longan", "Longanfrucht", "Longan Aril", "Fruto de longan",
      gesch="süß", temp="warm", lb="Herz, Milz",
      wirk=[
          "Tonisiert Herz und Milz",
          "Nährt das Blut und beruhigt den Geist",
      ],
      ind=[
          "Herz-Milz-Mangel mit Herzklopfen, Schlaflosigkeit, Vergesslichkeit und Müdigkeit ([[gui_pi_tang]])",
          "Blut-Mangel nach Krankheit und bei älteren Menschen",
      ],
      dos="9–15 g, bis 30 g.",
      vors=["Kontraindiziert bei Feuchtigkeit, Schleim, Nahrungsstagnation mit Völle und bei Feuer."],
      kw="Dimocarpus longan, Longan, Schlaflosigkeit, Herzklopfen, Blut-Mangel"),

    # ------------------------------------------------------------ Yin tonisieren
    H("mai_men_dong", "Mài Mén Dōng", "麦门冬", "Radix Ophiopogonis", "Schlangenbartwurzel", "Ophiopogon Root", "Raíz de ofiopogon",
      gesch="süß, leicht bitter", temp="leicht kalt", lb="Herz, Lunge, Magen",
      wirk=[
          "Nährt das Yin und befeuchtet die Lunge",
          "Nährt das Magen-Yin und erzeugt Flüssigkeiten",
          "Klärt das Herz und beseitigt Unruhe",
          "Befeuchtet den Darm",
      ],
      ind=[
          "Trockener Husten, zäher Schleim, Bluthusten bei Lungen-Yin-Mangel",
          "Durst, trockener Mund und Xiao-Ke bei Magen-Yin-Mangel",
          "Unruhe, Schlaflosigkeit und Herzklopfen bei Herz-Yin-Mangel ([[tian_wang_bu_xin_dan]])",
          "Qi- und Yin-Mangel mit Schwitzen und Kurzatmigkeit ([[sheng_mai_san]])",
          "Verstopfung durch Trockenheit",
      ],
      dos="6–12 g.",
      vors=["Kontraindiziert bei Durchfall durch Milz-Mangel und bei Husten durch Wind-Kälte oder Kälte-Schleim."],
      kw="Ophiopogon japonicus, Mai Dong, Yin-Mangel, trockener Husten, Durst, Unruhe"),

    H("tian_men_dong", "Tiān Mén Dōng", "天门冬", "Radix Asparagi", "Kletterspargel-Wurzel", "Asparagus Root", "Raíz de espárrago chino",
      gesch="süß, bitter", temp="kalt", lb="Lunge, Niere",
      wirk=[
          "Nährt das Yin und befeuchtet Trockenheit von Lunge und Niere",
          "Klärt Lungen-Hitze und senkt Feuer",
      ],
      ind=[
          "Trockener Husten und Bluthusten bei Lungen-Yin-Mangel mit Hitze",
          "Nieren-Yin-Mangel mit Mangel-Feuer: Knochendampf, Nachtschweiß, Xiao-Ke",
          "Herz-Nieren-Yin-Mangel mit Unruhe ([[tian_wang_bu_xin_dan]])",
          "Verstopfung durch Trockenheit",
      ],
      dos="6–12 g.",
      vors=["Kontraindiziert bei Milz-Magen-Kälte, Durchfall und Husten durch Wind-Kälte."],
      kw="Asparagus cochinchinensis, Spargel, Tian Dong, Yin-Mangel, trockener Husten"),

    H("gou_qi_zi", "Gǒu Qǐ Zǐ", "枸杞子", "Fructus Lycii", "Bocksdornfrüchte", "Lycium Fruit (Goji)", "Baya de goji",
      gesch="süß", temp="neutral", lb="Leber, Niere",
      wirk=[
          "Nährt Leber und Niere und tonisiert die Essenz",
          "Erhellt die Augen",
          "Befeuchtet die Lunge",
      ],
      ind=[
          "Leber-Nieren-Yin- und Blut-Mangel: Schwäche in Lenden und Knien, Schwindel, Tinnitus, Xiao-Ke ([[you_gui_wan]])",
          "Verschwommenes Sehen, trockene Augen, Nachtblindheit ([[qi_ju_di_huang_wan]])",
          "Trockener Husten bei Yin-Mangel",
      ],
      dos="6–12 g.",
      vors=[
          "Vorsicht bei Milz-Mangel mit Feuchtigkeit und Durchfall sowie bei Fülle-Hitze.",
          "Wechselwirkung mit Warfarin beschrieben.",
      ],
      kw="Lycium barbarum, Goji, Bocksdorn, Augen, Niere, Leber, Yin-Mangel"),

    H("nu_zhen_zi", "Nǚ Zhēn Zǐ", "女贞子", "Fructus Ligustri lucidi", "Glänzende Ligusterfrüchte", "Privet Fruit", "Fruto de ligustro",
      gesch="süß, bitter", temp="kühl", lb="Leber, Niere",
      wirk=[
          "Nährt das Yin von Leber und Niere",
          "Klärt Mangel-Hitze",
          "Erhellt die Augen und lässt die Haare dunkeln",
      ],
      ind=[
          "Leber-Nieren-Yin-Mangel: Schwindel, Tinnitus, Schwäche in Lenden und Knien, vorzeitiges Ergrauen (mit Han Lian Cao als Er Zhi Wan)",
          "Mangel-Hitze mit Nachmittagsfieber",
          "Verschwommenes Sehen, schwache Augen",
      ],
      dos="6–12 g.",
      vors=["Kontraindiziert bei Milz-Magen-Kälte mit Durchfall und bei Yang-Mangel."],
      kw="Ligustrum lucidum, Liguster, Yin-Mangel, Ergrauen, Augen, Schwindel"),

    # ------------------------------------------------------------ Yang tonisieren
    H("lu_rong", "Lù Róng", "鹿茸", "Cornu Cervi pantotrichum", "Bastgeweih", "Deer Velvet", "Asta de ciervo joven",
      gesch="süß, salzig", temp="warm", lb="Leber, Niere",
      wirk=[
          "Tonisiert das Nieren-Yang kräftig und nährt Essenz und Blut",
          "Stärkt Sehnen und Knochen",
          "Reguliert Chong Mai und Ren Mai und festigt bei Fluor und Blutung",
      ],
      ind=[
          "Nieren-Yang- und Jing-Mangel: Kälte, Impotenz, Spermatorrhoe, Unfruchtbarkeit, häufiges Wasserlassen, Schwindel, Tinnitus",
          "Entwicklungsverzögerung bei Kindern",
          "Metrorrhagie und Fluor durch Leere von Chong und Ren Mai",
          "Chronische, nicht heilende Yin-Geschwüre",
          "Als Geweihleim (Lù Jiǎo Jiāo) in [[you_gui_wan]]",
      ],
      dos="1–2 g als Pulver, mit kleiner Dosis beginnen; Lù Jiǎo Jiāo 3–6 g, im Dekokt aufgelöst.",
      vors=[
          "Kontraindiziert bei Yin-Mangel mit Hitze, Fülle-Hitze, Blutungen durch Hitze und fieberhaften Infekten.",
          "Zu rasche Dosissteigerung kann Schwindel, Nasenbluten und gerötete Augen auslösen.",
      ],
      hinweis="Lù Jiǎo (verknöchertes Geweih) ist schwächer und bewegt zusätzlich das Blut; Lù Jiǎo Jiāo (Geweihleim) nährt Essenz und Blut und stillt Blutungen. Tierisches Produkt: nur Ware aus kontrollierter Zucht verwenden.",
      kw="Hirsch, Geweih, Cervus, Lu Jiao Jiao, Geweihleim, Yang-Mangel, Impotenz, Jing"),

    H("du_zhong", "Dù Zhòng", "杜仲", "Cortex Eucommiae", "Guttaperchabaum-Rinde", "Eucommia Bark", "Corteza de eucommia",
      gesch="süß", temp="warm", lb="Leber, Niere",
      wirk=[
          "Tonisiert Leber und Niere und stärkt Sehnen und Knochen",
          "Beruhigt den Fötus",
      ],
      ind=[
          "Schmerzen und Schwäche in Lenden und Knien bei Nieren-Mangel, Impotenz, häufiges Wasserlassen ([[you_gui_wan]], [[du_huo_ji_sheng_tang]])",
          "Unruhiger Fötus, drohende Fehlgeburt und Blutungen in der Schwangerschaft bei Leber-Nieren-Mangel",
          "Bluthochdruck bei Leber-Nieren-Mangel ([[tian_ma_gou_teng_yin]])",
      ],
      dos="6–10 g, bis 15 g; salzgeröstet stärker wirksam.",
      vors=["Vorsicht bei Yin-Mangel mit Hitze."],
      kw="Eucommia ulmoides, Guttapercha, Kreuzschmerzen, Knie, Schwangerschaft, Bluthochdruck"),

    H("tu_si_zi", "Tù Sī Zǐ", "菟丝子", "Semen Cuscutae", "Seidensamen", "Dodder Seed", "Semilla de cuscuta",
      gesch="süß, scharf", temp="neutral", lb="Leber, Niere, Milz",
      wirk=[
          "Tonisiert Nieren-Yang und -Yin, festigt die Essenz und mindert den Harnfluss",
          "Nährt Leber und Niere und erhellt die Augen",
          "Stärkt die Milz und stillt Durchfall",
          "Beruhigt den Fötus",
      ],
      ind=[
          "Impotenz, Spermatorrhoe, häufiges Wasserlassen, Inkontinenz, Schwäche der Lenden ([[you_gui_wan]])",
          "Verschwommenes Sehen und Tinnitus bei Leber-Nieren-Mangel",
          "Durchfall bei Milz-Nieren-Mangel",
          "Unruhiger Fötus",
      ],
      dos="6–12 g.",
      vors=["Kontraindiziert bei Yin-Mangel mit Feuer, Verstopfung und dunklem, spärlichem Urin."],
      kw="Cuscuta chinensis, Seide, Teufelszwirn, Niere, Impotenz, Spermatorrhoe, Augen"),

    H("yin_yang_huo", "Yín Yáng Huò", "淫羊藿", "Herba Epimedii", "Sockenblumenkraut", "Epimedium", "Epimedio",
      gesch="scharf, süß", temp="warm", lb="Leber, Niere",
      wirk=[
          "Tonisiert das Nieren-Yang",
          "Stärkt Sehnen und Knochen",
          "Vertreibt Wind-Kälte-Feuchtigkeit",
      ],
      ind=[
          "Impotenz, Unfruchtbarkeit, häufiges Wasserlassen und Lendenschwäche bei Nieren-Yang-Mangel",
          "Bi-Syndrom mit Taubheit, Schwäche und Kontrakturen der Glieder",
          "Bluthochdruck in den Wechseljahren bei Yin- und Yang-Mangel (Er Xian Tang)",
      ],
      dos="6–10 g.",
      vors=["Kontraindiziert bei Yin-Mangel mit Feuer; Einzelfälle von Leberschädigung sind beschrieben."],
      kw="Epimedium, Elfenblume, Sockenblume, Yang-Mangel, Impotenz, Libido, Wechseljahre"),

    # ------------------------------------------------------------ Adstringieren
    H("shan_zhu_yu", "Shān Zhū Yú", "山茱萸", "Fructus Corni", "Japanische Kornelkirsche", "Cornus Fruit", "Fruto de cornejo",
      gesch="sauer, herb", temp="leicht warm", lb="Leber, Niere",
      wirk=[
          "Tonisiert Leber und Niere (Yin und Yang)",
          "Hält Essenz, Urin und Schweiß zurück",
          "Stillt Blutungen und verhindert den Kollaps durch Schwitzen",
      ],
      ind=[
          "Leber-Nieren-Mangel: Schwindel, Tinnitus, Lendenschwäche, Impotenz ([[liu_wei_di_huang_wan]], [[shen_qi_wan]], [[you_gui_wan]])",
          "Spermatorrhoe, Enuresis, häufiges Wasserlassen",
          "Metrorrhagie und starke Menstruation",
          "Starkes Schwitzen mit drohendem Kollaps; Xiao-Ke",
      ],
      dos="6–12 g, bei drohendem Kollaps bis 30 g.",
      vors=["Kontraindiziert bei feuchter Hitze und erschwertem Wasserlassen."],
      kw="Cornus officinalis, Kornelkirsche, Niere, Spermatorrhoe, Schwitzen, Inkontinenz"),

    H("wu_wei_zi", "Wǔ Wèi Zǐ", "五味子", "Fructus Schisandrae", "Schisandrafrüchte", "Schisandra Fruit", "Fruto de schisandra",
      gesch="sauer, süß", temp="warm", lb="Lunge, Herz, Niere",
      wirk=[
          "Hält das Lungen-Qi zusammen und nährt die Niere",
          "Erzeugt Flüssigkeiten und stoppt Schwitzen",
          "Festigt die Essenz und stillt Durchfall",
          "Beruhigt den Geist",
      ],
      ind=[
          "Chronischer Husten und Keuchen bei Lungen-Nieren-Mangel; in kleiner Dosis auch bei Kälte-Flüssigkeit ([[xiao_qing_long_tang]])",
          "Spontanes Schwitzen, Nachtschweiß und Durst bei Qi- und Yin-Mangel ([[sheng_mai_san]])",
          "Spermatorrhoe, morgendlicher Durchfall",
          "Herzklopfen, Schlaflosigkeit und viele Träume ([[tian_wang_bu_xin_dan]])",
      ],
      dos="2–6 g, zerstoßen; als Pulver 1–3 g.",
      vors=[
          "Kontraindiziert bei Oberflächensyndromen, Fülle-Hitze im Inneren und im Anfangsstadium von Husten oder Masern.",
          "Beeinflusst den Arzneistoffabbau (z. B. erhöhte Tacrolimus-Spiegel).",
      ],
      hinweis="Der Name „Frucht der fünf Geschmäcker“ bezieht sich darauf, dass alle fünf Geschmacksrichtungen vertreten sind; sauer überwiegt.",
      kw="Schisandra chinensis, Spaltkörbchen, Husten, Schwitzen, Schlaflosigkeit, Leber"),

    H("wu_mei", "Wū Méi", "乌梅", "Fructus Mume", "Japanische Aprikose, geräuchert", "Mume Fruit (Smoked Plum)", "Ciruela japonesa ahumada",
      gesch="sauer, herb", temp="neutral", lb="Leber, Milz, Lunge, Dickdarm",
      wirk=[
          "Hält das Lungen-Qi zusammen und stillt Husten",
          "Adstringiert den Darm und stillt Durchfall",
          "Erzeugt Flüssigkeiten und lindert Durst",
          "Beruhigt Spulwürmer und lindert Schmerzen",
      ],
      ind=[
          "Chronischer Husten bei Lungen-Mangel",
          "Chronischer Durchfall, Dysenterie",
          "Durst und Xiao-Ke bei Mangel-Hitze",
          "Spulwurmkolik mit kalten Extremitäten und Erbrechen (Wu Mei Wan)",
          "In [[er_chen_tang]]: verhindert, dass die trocknenden Mittel das Yin schädigen",
      ],
      dos="6–12 g, bis 30 g; verkohlt zur Blutstillung.",
      vors=["Kontraindiziert bei Oberflächensyndromen und Fülle-Hitze mit Stagnation."],
      kw="Prunus mume, Aprikose, Pflaume, Husten, Durchfall, Durst, Würmer"),

    H("lian_zi", "Lián Zǐ", "莲子", "Semen Nelumbinis", "Lotossamen", "Lotus Seed", "Semilla de loto",
      gesch="süß, herb", temp="neutral", lb="Milz, Niere, Herz",
      wirk=[
          "Stärkt die Milz und stillt Durchfall",
          "Tonisiert die Niere und festigt die Essenz",
          "Nährt das Herz, beruhigt den Geist und verbindet Herz und Niere",
      ],
      ind=[
          "Chronischer Durchfall und Appetitlosigkeit bei Milz-Mangel ([[shen_ling_bai_zhu_san]])",
          "Spermatorrhoe, Fluor vaginalis",
          "Herzklopfen, Unruhe und Schlaflosigkeit bei Disharmonie von Herz und Niere",
      ],
      dos="6–15 g.",
      vors=["Kontraindiziert bei Verstopfung und Völle im Bauch."],
      kw="Nelumbo nucifera, Lotus, Durchfall, Fluor, Schlaflosigkeit, Milz"),
]
