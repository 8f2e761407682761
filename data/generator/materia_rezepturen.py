# -*- coding: utf-8 -*-
"""Buch Rezepturen: Kapitel, Untergruppen, Varianten von Zutaten.

Docid-Schema wie bei den Arzneimitteln: Kapitelblöcke zu 50 Nummern ab 2000,
Untergruppen im Block ihres Kapitels, Eintrag = Gruppe + Position.
"""

from materia_util import G
import materia_rezepturen_1
import materia_rezepturen_2
import materia_rezepturen_3

REZEPTUREN = {}
for _f in (materia_rezepturen_1.REZEPTUREN + materia_rezepturen_2.REZEPTUREN
           + materia_rezepturen_3.REZEPTUREN):
    if _f["key"] in REZEPTUREN:
        raise ValueError("Rezeptur doppelt: " + _f["key"])
    REZEPTUREN[_f["key"]] = _f

# Zutaten, die als besondere Zubereitung oder Teil eines Arzneimittels verwendet
# werden: Schlüssel -> (Arzneimittel-Schlüssel oder None, Pinyin, Zeichen, pharm. Name).
# Bei None gibt es keinen Eintrag im Buch Arzneimittel (Nahrungs- und Hilfsstoffe).
VARIANTEN = {
    "zhi_gan_cao": ("gan_cao", "Zhì Gān Cǎo", "炙甘草", "Radix Glycyrrhizae praeparata"),
    "fu_shen": ("fu_ling", "Fú Shén", "茯神", "Poria cum Radice Pini"),
    "pao_jiang": ("gan_jiang", "Páo Jiāng", "炮姜", "Rhizoma Zingiberis praeparatum"),
    "wei_jiang": ("sheng_jiang", "Wēi Jiāng", "煨姜", "Rhizoma Zingiberis recens, in Asche geröstet"),
    "jing_jie_sui": ("jing_jie", "Jīng Jiè Suì", "荆芥穗", "Spica Schizonepetae"),
    "gan_di_huang": ("sheng_di_huang", "Gān Dì Huáng", "干地黄", "Radix Rehmanniae (getrocknet)"),
    "dan_nan_xing": ("tian_nan_xing", "Dǎn Nán Xīng", "胆南星", "Arisaema cum Bile"),
    "lu_jiao_jiao": ("lu_rong", "Lù Jiǎo Jiāo", "鹿角胶", "Colla Cornus Cervi"),
    "gua_lou_ren": ("gua_lou", "Guā Lóu Rén", "瓜蒌仁", "Semen Trichosanthis"),
    "dang_gui_wei": ("dang_gui", "Dāng Guī Wěi", "当归尾", "Radix Angelicae sinensis (Wurzelenden)"),
    "chuan_niu_xi": ("niu_xi", "Chuān Niú Xī", "川牛膝", "Radix Cyathulae"),
    "ban_xia_qu": ("ban_xia", "Bàn Xià Qū", "半夏曲", "Massa fermentata Pinelliae"),
    "ju_hong": ("chen_pi", "Jú Hóng", "橘红", "Exocarpium Citri reticulatae"),
    "geng_mi": (None, "Gěng Mǐ", "粳米", "Semen Oryzae (Rundkornreis)"),
    "feng_mi": (None, "Fēng Mì", "蜂蜜", "Mel (Honig)"),
    "qing_cha": (None, "Qīng Chá", "清茶", "Folium Camelliae (grüner Tee)"),
    "huang_jiu": (None, "Huáng Jiǔ", "黄酒", "Vinum (Reiswein)"),
}

KAPITEL = [
    G(2000, "Oberfläche lösende Rezepturen", "Formulas that Release the Exterior", "Fórmulas que liberan el exterior",
      py="Jiě Biǎo Jì", zh="解表剂", farbe="#8B2500",
      text=[
          "Rezepturen, die äußere pathogene Faktoren aus der Oberfläche vertreiben. Scharf-warme Rezepturen ([[ma_huang_tang]], [[gui_zhi_tang]], [[xiao_qing_long_tang]], [[jiu_wei_qiang_huo_tang]]) behandeln Wind-Kälte, scharf-kühle Rezepturen ([[yin_qiao_san]], [[sang_ju_yin]]) Wind-Hitze und das Anfangsstadium von Wärmekrankheiten.",
          "Sie werden nur kurz gekocht, warm eingenommen und abgesetzt, sobald ein leichter Schweiß eingetreten ist und die Symptome nachlassen.",
      ],
      vorsicht="Nicht mehr geben, wenn das Pathogen bereits ins Innere vorgedrungen ist; Vorsicht bei Mangel-Zuständen und nach starkem Flüssigkeitsverlust.",
      kw="Erkältung, Grippe, Oberfläche, Schwitzen",
      glieder=["ma_huang_tang", "gui_zhi_tang", "xiao_qing_long_tang", "jiu_wei_qiang_huo_tang",
               "yin_qiao_san", "sang_ju_yin"]),
    G(2050, "Hitze klärende Rezepturen", "Heat-Clearing Formulas", "Fórmulas que eliminan el calor",
      py="Qīng Rè Jì", zh="清热剂", farbe="#1F5F8B",
      text=[
          "Rezepturen gegen innere Hitze: Hitze in der Qi-Schicht ([[bai_hu_tang]]), Feuer-Toxine in allen drei Erwärmern ([[huang_lian_jie_du_tang]]), Hitze einzelner Organe wie Leber ([[long_dan_xie_gan_tang]]) und Magen ([[qing_wei_san]]) sowie feuchte Hitze im Darm ([[ge_gen_qin_lian_tang]]).",
      ],
      vorsicht="Bitter-kalte Rezepturen schädigen bei längerer Anwendung Milz, Magen und Yin: nur so lange geben, bis die Hitze geklärt ist.",
      kw="Hitze, Fieber, Entzündung, Feuer",
      glieder=["bai_hu_tang", "huang_lian_jie_du_tang", "long_dan_xie_gan_tang", "qing_wei_san",
               "ge_gen_qin_lian_tang"]),
    G(2100, "Ausleitende Rezepturen", "Formulas that Drain Downward", "Fórmulas purgantes",
      py="Xiè Xià Jì", zh="泻下剂", farbe="#5C4033",
      text=[
          "Rezepturen, die Ansammlungen im Darm über den Stuhl ausleiten: kräftig abführend bei Fülle-Hitze ([[da_cheng_qi_tang]]) oder den Darm befeuchtend bei Trockenheit ([[ma_zi_ren_wan]]).",
      ],
      vorsicht="Kontraindiziert in der Schwangerschaft und bei geschwächten Menschen; absetzen, sobald der Stuhlgang erfolgt. Akute Bauchschmerzen mit Verhärtung sind ein Notfall.",
      kw="Verstopfung, Abführen, Darm",
      glieder=["da_cheng_qi_tang", "ma_zi_ren_wan"]),
    G(2150, "Harmonisierende Rezepturen", "Harmonizing Formulas", "Fórmulas armonizantes",
      py="Hé Jiě Jì", zh="和解剂", farbe="#2E6B30",
      text=[
          "Harmonisierende Rezepturen lösen Pathogene aus der Shao-Yang-Schicht ([[xiao_chai_hu_tang]]), harmonisieren Leber und Milz ([[si_ni_san]], [[xiao_yao_san]], [[tong_xie_yao_fang]]) oder Magen und Darm bei gleichzeitiger Kälte und Hitze ([[ban_xia_xie_xin_tang]]).",
          "Sie sind im Praxisalltag besonders häufig, weil viele Beschwerden aus Stress, Leber-Qi-Stagnation und einer geschwächten Verdauung entstehen.",
      ],
      vorsicht="Chai Hu-haltige Rezepturen mit Vorsicht bei aufsteigendem Leber-Yang und Yin-Mangel.",
      kw="harmonisieren, Leber, Milz, Shao Yang, Stress",
      glieder=["xiao_chai_hu_tang", "si_ni_san", "xiao_yao_san", "jia_wei_xiao_yao_san",
               "tong_xie_yao_fang", "ban_xia_xie_xin_tang"]),
    G(2200, "Innen wärmende Rezepturen", "Formulas that Warm the Interior", "Fórmulas que calientan el interior",
      py="Wēn Lǐ Jì", zh="温里剂", farbe="#9A3412",
      text=[
          "Rezepturen gegen innere Kälte: Sie wärmen die Mitte ([[li_zhong_wan]]), wärmen Leber und Magen ([[wu_zhu_yu_tang]]) oder stellen beim drohenden Kollaps das Yang wieder her ([[si_ni_tang]]).",
      ],
      vorsicht="Nicht bei Hitze-Zeichen und Yin-Mangel; „falsche Hitze“ bei echter Kälte sorgfältig von echter Hitze unterscheiden.",
      kw="Kälte, Yang-Mangel, wärmen",
      glieder=["li_zhong_wan", "wu_zhu_yu_tang", "si_ni_tang"]),
    G(2250, "Tonisierende Rezepturen", "Tonifying Formulas", "Fórmulas tonificantes",
      py="Bǔ Yì Jì", zh="补益剂", farbe="#8B6914",
      text=[
          "Tonisierende Rezepturen stärken Qi, Blut, Yin oder Yang. Die vier Grundrezepturen sind [[si_jun_zi_tang]] (Qi), [[si_wu_tang]] (Blut), [[liu_wei_di_huang_wan]] (Yin) und [[shen_qi_wan]] (Yang); viele andere sind aus ihnen abgeleitet.",
          "Tonika werden meist über längere Zeit gegeben. Sie sollen die Verdauung nicht belasten; deshalb enthalten viele Rezepturen Qi bewegende Zusätze wie Chen Pi, Mu Xiang oder Sha Ren.",
      ],
      vorsicht="Nicht während akuter Infekte und nicht bei Fülle-Zuständen geben – sonst wird das Pathogen „eingeschlossen“.",
      kw="Tonikum, stärken, Mangel, Erschöpfung",
      gruppen=[
          G(2251, "Qi tonisierend", "Formulas that tonify the Qi", "Fórmulas que tonifican el Qi",
            py="Bǔ Qì", zh="补气", farbe="#9C7A1C",
            text=["Rezepturen gegen Qi-Mangel, vor allem von Milz und Lunge: Müdigkeit, Kurzatmigkeit, Appetitlosigkeit, weicher Stuhl, spontanes Schwitzen, Organsenkung."],
            vorsicht="Nicht bei Fülle-Zuständen; bei Völlegefühl Qi bewegende Mittel ergänzen.",
            kw="Qi-Mangel, Müdigkeit, Milz",
            glieder=["si_jun_zi_tang", "liu_jun_zi_tang", "xiang_sha_liu_jun_zi_tang",
                     "shen_ling_bai_zhu_san", "bu_zhong_yi_qi_tang", "yu_ping_feng_san",
                     "sheng_mai_san"]),
          G(2260, "Blut tonisierend", "Formulas that tonify the Blood", "Fórmulas que tonifican la sangre",
            py="Bǔ Xuè", zh="补血", farbe="#8B3A62",
            text=["Rezepturen gegen Blut-Mangel: Blässe, Schwindel, Herzklopfen, Schlafstörungen, spärliche oder ausbleibende Menstruation."],
            vorsicht="Schwere, klebrige Mittel: bei Verdauungsschwäche vorsichtig dosieren.",
            kw="Blut-Mangel, Anämie, Menstruation",
            glieder=["si_wu_tang", "dang_gui_bu_xue_tang"]),
          G(2270, "Qi und Blut tonisierend", "Formulas that tonify Qi and Blood", "Fórmulas que tonifican Qi y sangre",
            py="Qì Xuè Shuāng Bǔ", zh="气血双补", farbe="#7D5A1E",
            text=["Rezepturen gegen gleichzeitigen Qi- und Blut-Mangel, etwa nach langer Krankheit, Blutverlust oder bei Herz-Milz-Mangel."],
            vorsicht="Nicht bei akuten Infekten und Fülle-Zuständen.",
            kw="Qi- und Blut-Mangel, Rekonvaleszenz",
            glieder=["ba_zhen_tang", "shi_quan_da_bu_tang", "gui_pi_tang"]),
          G(2280, "Yin tonisierend", "Formulas that tonify the Yin", "Fórmulas que tonifican el Yin",
            py="Bǔ Yīn", zh="补阴", farbe="#1F6B75",
            text=["Rezepturen gegen Yin-Mangel, vor allem von Niere und Leber: Nachtschweiß, Hitzewallungen, Schwindel, Tinnitus, Schwäche von Lenden und Knien. Grundrezeptur ist [[liu_wei_di_huang_wan]]."],
            vorsicht="Vorsicht bei Milz-Schwäche mit Durchfall.",
            kw="Yin-Mangel, Niere, Nachtschweiß",
            glieder=["liu_wei_di_huang_wan", "zhi_bai_di_huang_wan", "qi_ju_di_huang_wan"]),
          G(2290, "Yang tonisierend", "Formulas that tonify the Yang", "Fórmulas que tonifican el Yang",
            py="Bǔ Yáng", zh="补阳", farbe="#A0522D",
            text=["Rezepturen gegen Nieren-Yang-Mangel: Kälte, Schwäche und Schmerzen in Lenden und Knien, häufiges Wasserlassen, Ödeme, Impotenz."],
            vorsicht="Nicht bei Yin-Mangel mit Hitze; enthalten meist präparierten Fu Zi.",
            kw="Yang-Mangel, Niere, Kälte",
            glieder=["shen_qi_wan", "you_gui_wan"]),
      ]),
    G(2300, "Geist beruhigende Rezepturen", "Formulas that Calm the Spirit", "Fórmulas que calman el espíritu",
      py="Ān Shén Jì", zh="安神剂", farbe="#4B3B6B",
      text=[
          "Rezepturen gegen Unruhe, Schlaflosigkeit, Herzklopfen und Ängstlichkeit. Nährende Rezepturen ([[tian_wang_bu_xin_dan]], [[suan_zao_ren_tang]]) behandeln Mangel an Yin und Blut; Rezepturen mit schweren Mitteln ([[gui_zhi_long_gu_mu_li_tang]]) verankern das Yang und beruhigen.",
      ],
      vorsicht="Schlafstörungen durch Fülle-Feuer oder Schleim-Hitze verlangen andere Rezepturen (z. B. [[wen_dan_tang]]).",
      kw="Schlaflosigkeit, Unruhe, Angst, Shen, Geist",
      glieder=["tian_wang_bu_xin_dan", "suan_zao_ren_tang", "gui_zhi_long_gu_mu_li_tang"]),
    G(2350, "Qi regulierende Rezepturen", "Qi-Regulating Formulas", "Fórmulas que regulan el Qi",
      py="Lǐ Qì Jì", zh="理气剂", farbe="#6B4E16",
      text=[
          "Rezepturen, die stagnierendes Qi bewegen ([[yue_ju_wan]], [[chai_hu_shu_gan_san]]) oder gegenläufiges Qi senken ([[ban_xia_hou_po_tang]]).",
      ],
      vorsicht="Meist aromatisch und trocknend: nicht langfristig bei Qi-, Blut- oder Yin-Mangel; Vorsicht in der Schwangerschaft.",
      kw="Qi-Stagnation, Stress, Völlegefühl",
      glieder=["yue_ju_wan", "chai_hu_shu_gan_san", "ban_xia_hou_po_tang"]),
    G(2400, "Blut regulierende Rezepturen", "Blood-Regulating Formulas", "Fórmulas que regulan la sangre",
      py="Lǐ Xuè Jì", zh="理血剂", farbe="#8B1A1A",
      text=[
          "Rezepturen, die Blutstasen lösen ([[xue_fu_zhu_yu_tang]], [[tao_hong_si_wu_tang]], [[bu_yang_huan_wu_tang]], [[gui_zhi_fu_ling_wan]], [[sheng_hua_tang]]) oder Blutungen stillen ([[jiao_ai_tang]]).",
      ],
      vorsicht="Blut bewegende Rezepturen sind in der Schwangerschaft kontraindiziert; Vorsicht bei Blutungsneigung und Gerinnungshemmern.",
      kw="Blutstase, Blutung, Menstruation, Schmerzen",
      glieder=["xue_fu_zhu_yu_tang", "tao_hong_si_wu_tang", "bu_yang_huan_wu_tang",
               "gui_zhi_fu_ling_wan", "sheng_hua_tang", "jiao_ai_tang"]),
    G(2450, "Wind behandelnde Rezepturen", "Formulas that Expel Wind", "Fórmulas que tratan el viento",
      py="Zhì Fēng Jì", zh="治风剂", farbe="#2E5E4E",
      text=[
          "Rezepturen gegen äußeren Wind, der sich vor allem als Kopfschmerz zeigt ([[chuan_xiong_cha_tiao_san]]), und gegen inneren Wind durch aufsteigendes Leber-Yang ([[tian_ma_gou_teng_yin]]).",
      ],
      vorsicht="Äußeren und inneren Wind sorgfältig unterscheiden: Zerstreuende Mittel verschlimmern inneren Wind.",
      kw="Wind, Kopfschmerz, Schwindel, Bluthochdruck",
      glieder=["chuan_xiong_cha_tiao_san", "tian_ma_gou_teng_yin"]),
    G(2500, "Feuchtigkeit ausleitende Rezepturen", "Formulas that Dispel Dampness", "Fórmulas que eliminan la humedad",
      py="Qū Shī Jì", zh="祛湿剂", farbe="#205E5E",
      text=[
          "Rezepturen, die Feuchtigkeit aromatisch umwandeln ([[ping_wei_san]], [[huo_xiang_zheng_qi_san]]), feuchte Hitze klären ([[er_miao_san]]), Wasser ausleiten ([[wu_ling_san]]), Wasser durch Wärmen des Yang umwandeln ([[zhen_wu_tang]]) oder Wind-Feuchtigkeit aus den Gelenken vertreiben ([[du_huo_ji_sheng_tang]]).",
      ],
      vorsicht="Trocknende und ausleitende Rezepturen schädigen leicht Yin und Flüssigkeiten; Vorsicht bei Yin-Mangel und in der Schwangerschaft.",
      kw="Feuchtigkeit, Ödeme, Verdauung, Bi-Syndrom",
      glieder=["ping_wei_san", "huo_xiang_zheng_qi_san", "er_miao_san", "wu_ling_san", "zhen_wu_tang",
               "du_huo_ji_sheng_tang"]),
    G(2550, "Schleim umwandelnde Rezepturen", "Phlegm-Dispelling Formulas", "Fórmulas que eliminan la flema",
      py="Qū Tán Jì", zh="祛痰剂", farbe="#3B4F6B",
      text=[
          "Rezepturen gegen Schleim: Schleim-Feuchtigkeit ([[er_chen_tang]] als Grundrezeptur), Schleim-Hitze in Gallenblase und Magen ([[wen_dan_tang]]) und in der Lunge ([[qing_qi_hua_tan_wan]]).",
      ],
      vorsicht="Trocknende Rezepturen nicht bei trockenem Husten durch Yin-Mangel.",
      kw="Schleim, Husten, Bronchitis",
      glieder=["er_chen_tang", "wen_dan_tang", "qing_qi_hua_tan_wan"]),
    G(2600, "Verdauungsfördernde Rezepturen", "Formulas that Reduce Food Stagnation", "Fórmulas digestivas",
      py="Xiāo Shí Jì", zh="消食剂", farbe="#7A5C1E",
      text=[
          "Rezepturen gegen Nahrungsstagnation durch zu reichliches oder unpassendes Essen. [[bao_he_wan]] ist die Grundrezeptur; bei gleichzeitiger Milz-Schwäche werden Milz-stärkende Mittel ergänzt.",
      ],
      vorsicht="Bei Milz-Mangel nicht allein und nicht langfristig geben.",
      kw="Verdauung, Völlegefühl, Überessen",
      glieder=["bao_he_wan"]),
]
