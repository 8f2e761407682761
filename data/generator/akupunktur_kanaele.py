# -*- coding: utf-8 -*-
"""Leitbahnen (Kapitel) des Buches Akupunktur und die Tabellen der Punktkategorien."""

# Docid eines Kapitels: 4000 + 70 * Position; Docid eines Punktes: Kapitel + Punktnummer.
DOCID_BASIS = 4000
DOCID_SCHRITT = 70

PHASEN = ["Holz", "Feuer", "Erde", "Metall", "Wasser"]

KANAELE = [
    dict(
        key="Lu", who="LU", alt=["Lu", "LU", "Lunge", "Lungenmeridian", "Lungen-Meridian"],
        titel="Lungen-Leitbahn (Lu)", kurz="Lungen-Leitbahn", organ="Lunge",
        en="Lung Channel (LU)", es="Canal del Pulmón (P)",
        py="Shǒu Tàiyīn Fèijīng", hz="手太阴肺经",
        farbe="#44607A", phase="Metall", yinyang="Yin",
        achse="Tàiyīn der Hand (Hand-Taiyin), Großleitbahn Taiyin mit der Milz-Pankreas-Leitbahn",
        partner="Di", zeit="3–5 Uhr", punkte=11,
        richtung="vom Thorax zur Hand (zentrifugal)",
        verlauf=[
            "Innerer Verlauf: Die Leitbahn entspringt im Mittleren Erwärmer (Region des Magens), zieht abwärts zum Dickdarm, kehrt um, folgt dem Mageneingang nach oben, durchquert das Zwerchfell und tritt in die Lunge ein. Von der Lunge steigt sie zur Kehle auf und wendet sich dann quer zur Seite.",
            "Äußerer Verlauf: Sie erscheint unterhalb der Clavicula an Lu 1, zieht an der radialen Seite der Innenfläche des Oberarms (vor Herz- und Perikard-Leitbahn) zur Ellenbeuge (Lu 5), folgt der radialen Seite des Unterarms zum Handgelenk über der A. radialis (Lu 9), überquert den Daumenballen (Lu 10) und endet an der radialen Seite des Daumennagels (Lu 11).",
            "Abzweigung: Von Lu 7 zieht ein Ast zur radialen Seite der Zeigefingerspitze und verbindet sich dort mit der Dickdarm-Leitbahn (Di 1).",
        ],
        funktionen=[
            "beherrscht das Qi und die Atmung",
            "verteilt (Xuan) und senkt ab (Su) – Qi, Flüssigkeiten und Wei-Qi werden zur Körperoberfläche verteilt und nach unten geleitet",
            "reguliert die Wasserwege („oberer Ursprung des Wassers“)",
            "beherrscht Haut und Körperhaare, öffnet sich in der Nase",
            "beherbergt die Körperseele (Po); zugehörige Emotion: Trauer",
        ],
        hauptind=[
            "Husten, Asthma, Atemnot, Engegefühl in der Brust",
            "Erkältung und Wind-Invasion mit Frösteln, Fieber, verstopfter Nase",
            "Halsschmerzen, Heiserkeit, Stimmverlust",
            "Hautleiden, Schwitzstörungen",
            "Ödeme im Oberkörper und Gesicht",
            "Schmerzen entlang der Leitbahn: Schulter, radiale Unterarmseite, Daumen",
        ],
        kw="Atmung Atemwege Husten Asthma Lunge Nase Haut Metall Po Trauer",
    ),
    dict(
        key="Di", who="LI", alt=["Di", "LI", "IG", "Dickdarm", "Dickdarmmeridian", "Dickdarm-Meridian"],
        titel="Dickdarm-Leitbahn (Di)", kurz="Dickdarm-Leitbahn", organ="Dickdarm",
        en="Large Intestine Channel (LI)", es="Canal del Intestino Grueso (IG)",
        py="Shǒu Yángmíng Dàchángjīng", hz="手阳明大肠经",
        farbe="#5C6E80", phase="Metall", yinyang="Yang",
        achse="Yángmíng der Hand (Hand-Yangming), Großleitbahn Yangming mit der Magen-Leitbahn",
        partner="Lu", zeit="5–7 Uhr", punkte=20,
        richtung="von der Hand zum Gesicht (zentripetal)",
        verlauf=[
            "Äußerer Verlauf: Die Leitbahn beginnt an der radialen Seite des Zeigefingernagels (Di 1), zieht zwischen dem 1. und 2. Mittelhandknochen (Di 4) zur Tabatière (Di 5), an der radialen Streckseite des Unterarms zum lateralen Ende der Ellenbeugefalte (Di 11), über die Außenseite des Oberarms zur Schulter (Di 15) und weiter zum Treffpunkt aller Yang-Leitbahnen unter dem 7. Halswirbel (Du 14).",
            "Innerer Verlauf: Von Du 14 zieht sie in die Fossa supraclavicularis (Ma 12), von dort in die Lunge, durch das Zwerchfell und tritt in den Dickdarm ein.",
            "Gesichtsast: Von der Fossa supraclavicularis steigt ein Ast über den Hals zur Wange, tritt in das Zahnfleisch des Unterkiefers ein, umrundet die Oberlippe und kreuzt am Philtrum (Du 26) zur Gegenseite – die linke Leitbahn endet rechts, die rechte links – und endet neben dem Nasenflügel (Di 20), wo sie in die Magen-Leitbahn übergeht.",
        ],
        funktionen=[
            "empfängt die Nahrungsreste vom Dünndarm, entzieht ihnen Flüssigkeit und scheidet den Stuhl aus",
            "steht über die Innen-Außen-Beziehung mit der absenkenden Funktion der Lunge in Verbindung",
            "die Leitbahn wirkt stark auf Gesicht, Mund, Zähne und Nase",
        ],
        hauptind=[
            "Erkrankungen von Gesicht, Zähnen, Nase und Hals (Zahnschmerz, Schnupfen, Sinusitis, Fazialisparese)",
            "Fieber und Hitze, Erkältung durch Wind",
            "Hautleiden mit Hitze und Juckreiz",
            "Darmstörungen (meist über Ma 25, Ma 37 und Bl 25)",
            "Schmerzen und Lähmungen von Schulter, Arm und Hand",
        ],
        kw="Gesicht Zähne Zahnschmerz Nase Darm Dickdarm Fieber Haut Schulter Metall",
    ),
    dict(
        key="Ma", who="ST", alt=["Ma", "ST", "S", "E", "Magen", "Magenmeridian", "Magen-Meridian"],
        titel="Magen-Leitbahn (Ma)", kurz="Magen-Leitbahn", organ="Magen",
        en="Stomach Channel (ST)", es="Canal del Estómago (E)",
        py="Zú Yángmíng Wèijīng", hz="足阳明胃经",
        farbe="#8A6420", phase="Erde", yinyang="Yang",
        achse="Yángmíng des Fußes (Fuß-Yangming), Großleitbahn Yangming mit der Dickdarm-Leitbahn",
        partner="MP", zeit="7–9 Uhr", punkte=45,
        richtung="vom Gesicht zum Fuß (zentrifugal)",
        verlauf=[
            "Kopf und Gesicht: Die Leitbahn beginnt neben dem Nasenflügel (Di 20), steigt zur Nasenwurzel auf, trifft dort die Blasen-Leitbahn (Bl 1), zieht seitlich der Nase abwärts (Ma 1 am Infraorbitalrand, Ma 2), tritt in das Zahnfleisch des Oberkiefers ein, umrundet die Lippen und trifft Ren 24. Dann folgt sie dem Unterkiefer zum Kieferwinkel (Ma 6), steigt vor dem Ohr auf (Ma 7) und erreicht über den Stirnwinkel (Ma 8) die Stirnmitte (Du 24).",
            "Innerer Ast: Von Ma 5 zieht ein Ast am Hals (Ma 9) abwärts in die Fossa supraclavicularis, durch das Zwerchfell in den Magen und verbindet sich mit der Milz.",
            "Rumpf und Bein: Der äußere Hauptast zieht von der Fossa supraclavicularis über die Mamillarlinie (4 Cun seitlich der Mittellinie) abwärts, am Abdomen 2 Cun seitlich der Mittellinie (Ma 25) zur Leiste (Ma 30), wo er sich mit dem inneren Ast aus dem Pylorus vereint. Weiter an der Vorderseite des Oberschenkels (Ma 34), über das Knie, eine Querfingerbreite lateral der Tibiakante (Ma 36) zum Fußrücken und zur lateralen Seite der 2. Zehe (Ma 45).",
            "Abzweigungen: Unterhalb des Knies (Ma 36) zweigt ein Ast zur 3. Zehe ab; vom Fußrücken (Ma 42) zieht ein Ast zur medialen Seite der Großzehe und verbindet sich mit der Milz-Pankreas-Leitbahn (MP 1).",
        ],
        funktionen=[
            "nimmt die Nahrung auf, lässt sie „verrotten und reifen“",
            "das Magen-Qi senkt ab; ist es gestört, steigt es auf (Übelkeit, Aufstoßen, Erbrechen)",
            "Ursprung der Körperflüssigkeiten; der Magen liebt Feuchtigkeit und verabscheut Trockenheit",
            "die Leitbahn ist reich an Qi und Blut und versorgt Muskeln und Gliedmaßen",
        ],
        hauptind=[
            "Magen- und Verdauungsstörungen: Schmerzen, Übelkeit, Erbrechen, Völlegefühl, Durchfall, Obstipation",
            "Erkrankungen von Gesicht, Mund, Zähnen und Zahnfleisch; Fazialisparese",
            "Qi- und Blut-Mangel, Erschöpfung",
            "psychische Störungen durch Hitze oder Schleim",
            "Erkrankungen der Brust (Mastitis, Milchstau)",
            "Knieschmerzen, Schwäche und Lähmung der Beine",
        ],
        kw="Magen Verdauung Übelkeit Erbrechen Gesicht Zähne Bein Knie Erde",
    ),
    dict(
        key="MP", who="SP", alt=["MP", "SP", "Mi", "Milz", "Pankreas", "Milzmeridian", "Milz-Pankreas-Meridian", "Bazo"],
        titel="Milz-Pankreas-Leitbahn (MP)", kurz="Milz-Pankreas-Leitbahn", organ="Milz",
        en="Spleen Channel (SP)", es="Canal del Bazo (B)",
        py="Zú Tàiyīn Píjīng", hz="足太阴脾经",
        farbe="#7A5A2A", phase="Erde", yinyang="Yin",
        achse="Tàiyīn des Fußes (Fuß-Taiyin), Großleitbahn Taiyin mit der Lungen-Leitbahn",
        partner="Ma", zeit="9–11 Uhr", punkte=21,
        richtung="vom Fuß zum Thorax (zentripetal)",
        verlauf=[
            "Äußerer Verlauf: Die Leitbahn beginnt an der medialen Seite der Großzehe (MP 1), zieht an der Grenze zwischen rotem und weißem Fleisch am medialen Fußrand (MP 3, MP 4) vor dem Innenknöchel aufwärts und folgt der Hinterkante der Tibia (MP 6). Etwa 8 Cun oberhalb des Innenknöchels kreuzt sie die Leber-Leitbahn und verläuft von da an vor ihr über die Innenseite von Knie (MP 9) und Oberschenkel (MP 10) zum Abdomen, 4 Cun seitlich der Mittellinie.",
            "Innerer Verlauf: Am Abdomen tritt sie in die Milz ein und verbindet sich mit dem Magen, durchquert das Zwerchfell, folgt der Speiseröhre und breitet sich an der Zungenwurzel und der Unterseite der Zunge aus. Ein Ast zieht vom Magen durch das Zwerchfell zum Herzen und verbindet sich mit der Herz-Leitbahn.",
            "Thorax: Oberflächlich zieht die Leitbahn seitlich am Thorax aufwärts und wendet sich dann zur Axillarlinie, wo sie im 6. Interkostalraum an MP 21, dem Großen Luo-Punkt der Milz, endet.",
        ],
        funktionen=[
            "Transformation und Transport (Yùnhuà) der Nahrungsessenz und der Flüssigkeiten",
            "hält das Blut in den Gefäßen und hebt das Qi (verhindert Senkungen)",
            "beherrscht Muskeln und Gliedmaßen, öffnet sich im Mund, spiegelt sich in den Lippen",
            "beherbergt das Denken (Yi); zugehörige Emotion: Grübeln",
        ],
        hauptind=[
            "Verdauungsschwäche, Appetitlosigkeit, Blähungen, Durchfall",
            "Feuchtigkeit und Ödeme, Schweregefühl",
            "Menstruationsstörungen, Blutungen, Fluor, Unfruchtbarkeit",
            "Störungen des Wasserlassens",
            "Blut-Mangel und Blut-Hitze (Hautleiden)",
            "Schmerzen an der Innenseite von Bein und Knie",
        ],
        kw="Milz Pankreas Verdauung Feuchtigkeit Ödem Menstruation Gynäkologie Blut Erde Yi Grübeln",
    ),
    dict(
        key="He", who="HT", alt=["He", "HT", "H", "C", "Herz", "Herzmeridian", "Herz-Meridian"],
        titel="Herz-Leitbahn (He)", kurz="Herz-Leitbahn", organ="Herz",
        en="Heart Channel (HT)", es="Canal del Corazón (C)",
        py="Shǒu Shàoyīn Xīnjīng", hz="手少阴心经",
        farbe="#9B1B1B", phase="Feuer", yinyang="Yin",
        achse="Shàoyīn der Hand (Hand-Shaoyin), Großleitbahn Shaoyin mit der Nieren-Leitbahn",
        partner="Dü", zeit="11–13 Uhr", punkte=9,
        richtung="vom Thorax zur Hand (zentrifugal)",
        verlauf=[
            "Innerer Verlauf: Die Leitbahn entspringt im Herzen und tritt in das „Herzsystem“ (die großen Gefäße um das Herz) ein. Ein Ast zieht durch das Zwerchfell abwärts zum Dünndarm; ein zweiter steigt neben der Speiseröhre auf zum „Augensystem“.",
            "Äußerer Verlauf: Der Hauptast zieht vom Herzen zur Lunge und erscheint in der Mitte der Achselhöhle (He 1). Er folgt der ulnaren Seite der Innenfläche des Oberarms (hinter Lungen- und Perikard-Leitbahn) zum ulnaren Ende der Ellenbeugefalte (He 3), der ulnaren Seite des Unterarms zum Os pisiforme (He 7), quert die Handfläche und endet an der radialen Seite des Kleinfingernagels (He 9), wo er sich mit der Dünndarm-Leitbahn verbindet.",
        ],
        funktionen=[
            "beherrscht das Blut und die Blutgefäße",
            "beherbergt den Geist (Shen): Bewusstsein, Gedächtnis, Schlaf, emotionale Stabilität",
            "öffnet sich in der Zunge (Sprache), spiegelt sich im Gesicht",
            "zugehörige Emotion: Freude; regelt das Schwitzen („Schweiß ist die Flüssigkeit des Herzens“)",
        ],
        hauptind=[
            "Unruhe, Angst, Schlafstörungen, Vergesslichkeit, Depression",
            "Herzklopfen, Herzschmerz, Brustenge",
            "Sprachstörungen, Steifheit der Zunge",
            "Nachtschweiß bei Herz-Yin-Mangel",
            "Schmerzen an der ulnaren Innenseite des Arms",
        ],
        kw="Herz Geist Shen Psyche Schlaf Angst Unruhe Herzklopfen Feuer Freude",
    ),
    dict(
        key="Dü", who="SI", alt=["Dü", "Due", "Dünndarm", "Duenndarm", "SI", "ID", "Dünndarmmeridian", "Dünndarm-Meridian"],
        titel="Dünndarm-Leitbahn (Dü)", kurz="Dünndarm-Leitbahn", organ="Dünndarm",
        en="Small Intestine Channel (SI)", es="Canal del Intestino Delgado (ID)",
        py="Shǒu Tàiyáng Xiǎochángjīng", hz="手太阳小肠经",
        farbe="#A0392B", phase="Feuer", yinyang="Yang",
        achse="Tàiyáng der Hand (Hand-Taiyang), Großleitbahn Taiyang mit der Blasen-Leitbahn",
        partner="He", zeit="13–15 Uhr", punkte=19,
        richtung="von der Hand zum Gesicht (zentripetal)",
        verlauf=[
            "Äußerer Verlauf: Die Leitbahn beginnt an der ulnaren Seite des Kleinfingernagels (Dü 1), folgt dem ulnaren Handrand (Dü 3) zum Handgelenk, zieht an der ulnaren Streckseite des Unterarms zum Ellenbogen zwischen Olecranon und Epicondylus medialis (Dü 8), an der Rückseite des Oberarms zur Schulter, im Zickzack über das Schulterblatt (Dü 9–15, Dü 11 in der Fossa infraspinata) und trifft unter dem 7. Halswirbel den Du Mai (Du 14).",
            "Innerer Verlauf: Von der Fossa supraclavicularis zieht die Leitbahn zum Herzen, folgt der Speiseröhre, durchquert das Zwerchfell, erreicht den Magen und tritt in den Dünndarm ein.",
            "Gesichtsäste: Ein Ast steigt von der Fossa supraclavicularis über den Hals zur Wange und zum äußeren Augenwinkel und endet vor dem Ohr (Dü 19). Ein weiterer Ast zieht von der Wange zum inneren Augenwinkel und verbindet sich mit der Blasen-Leitbahn (Bl 1).",
        ],
        funktionen=[
            "empfängt den Speisebrei vom Magen und trennt das Klare vom Trüben",
            "beteiligt sich an der Verteilung der Flüssigkeiten (Beziehung zum Urin)",
            "im übertragenen Sinn: Unterscheidungs- und Urteilsfähigkeit",
        ],
        hauptind=[
            "Nacken-, Schulter- und Schulterblattschmerzen, Schiefhals",
            "Ohrenleiden (Tinnitus, Hörminderung) und Augenleiden",
            "Fieber, Erkältung mit Nackensteifigkeit",
            "psychische Störungen (über die Beziehung zum Herzen)",
            "Schmerzen an der ulnaren Streckseite von Hand und Arm",
        ],
        kw="Dünndarm Duenndarm Nacken Schulter Schulterblatt Ohr Tinnitus Feuer",
    ),
    dict(
        key="Bl", who="BL", alt=["Bl", "BL", "UB", "V", "Blase", "Harnblase", "Blasenmeridian", "Blasen-Meridian"],
        titel="Blasen-Leitbahn (Bl)", kurz="Blasen-Leitbahn", organ="Blase",
        en="Bladder Channel (BL)", es="Canal de la Vejiga (V)",
        py="Zú Tàiyáng Pángguāngjīng", hz="足太阳膀胱经",
        farbe="#1F4E8C", phase="Wasser", yinyang="Yang",
        achse="Tàiyáng des Fußes (Fuß-Taiyang), Großleitbahn Taiyang mit der Dünndarm-Leitbahn",
        partner="Ni", zeit="15–17 Uhr", punkte=67,
        richtung="vom Kopf zum Fuß (zentrifugal)",
        verlauf=[
            "Kopf: Die Leitbahn beginnt am inneren Augenwinkel (Bl 1), steigt über das mediale Augenbrauenende (Bl 2) und die Stirn zum Scheitel auf und trifft dort den Du Mai (Du 20). Vom Scheitel zieht ein Ast zur Schläfenregion oberhalb des Ohres; ein anderer tritt in das Gehirn ein und kommt im Nacken (Bl 10) wieder an die Oberfläche.",
            "Medialer Rückenast: Er verläuft 1,5 Cun seitlich der hinteren Mittellinie abwärts; auf ihm liegen die Rücken-Shu-Punkte aller Organe (Bl 13 Lunge bis Bl 28 Blase). In der Lendenregion tritt ein Ast in die Tiefe, verbindet sich mit der Niere und tritt in die Blase ein. Der Rückenast zieht weiter über das Gesäß zur Kniekehle (Bl 40).",
            "Lateraler Rückenast: Vom medialen Rand des Schulterblattes zieht ein zweiter Ast 3 Cun seitlich der Mittellinie abwärts (Bl 41–54), über das Gesäß (durch Gb 30) und die Rückseite des Oberschenkels und vereinigt sich in der Kniekehle mit dem medialen Ast.",
            "Bein und Fuß: Von Bl 40 zieht die Leitbahn über die Wade (Bl 57), hinter dem Außenknöchel (Bl 60) entlang dem lateralen Fußrand zur lateralen Seite der kleinen Zehe (Bl 67) und verbindet sich mit der Nieren-Leitbahn (Ni 1).",
        ],
        funktionen=[
            "speichert und scheidet den Urin aus – mithilfe der Qi-Transformation durch das Nieren-Yang",
            "die Leitbahn ist die längste des Körpers; über die Rücken-Shu-Punkte wirkt sie auf alle Zang-Fu-Organe",
            "äußerster Schutz gegen äußere pathogene Faktoren (Taiyang-Schicht)",
        ],
        hauptind=[
            "Kopfschmerz, Nackensteifigkeit, Rücken- und Lendenschmerzen, Ischialgie",
            "Augenleiden",
            "Erkrankungen aller Organe über die Rücken-Shu-Punkte",
            "Störungen des Wasserlassens",
            "Erkältung im Anfangsstadium (Taiyang-Stadium)",
            "Schmerzen an der Rückseite des Beins, Knöchel- und Fersenschmerzen",
        ],
        kw="Blase Harnblase Rücken Lende Kreuz Nacken Kopfschmerz Ischias Wasser Shu-Punkte",
    ),
    dict(
        key="Ni", who="KI", alt=["Ni", "KI", "K", "R", "Niere", "Nierenmeridian", "Nieren-Meridian"],
        titel="Nieren-Leitbahn (Ni)", kurz="Nieren-Leitbahn", organ="Niere",
        en="Kidney Channel (KI)", es="Canal del Riñón (R)",
        py="Zú Shàoyīn Shènjīng", hz="足少阴肾经",
        farbe="#263A75", phase="Wasser", yinyang="Yin",
        achse="Shàoyīn des Fußes (Fuß-Shaoyin), Großleitbahn Shaoyin mit der Herz-Leitbahn",
        partner="Bl", zeit="17–19 Uhr", punkte=27,
        richtung="vom Fuß zum Thorax (zentripetal)",
        verlauf=[
            "Äußerer Verlauf: Die Leitbahn beginnt unter der kleinen Zehe, zieht schräg über die Fußsohle (Ni 1), unter das Os naviculare (Ni 2) und hinter den Innenknöchel (Ni 3), beschreibt eine Schleife um die Ferse (Ni 4–6), steigt an der Innenseite des Unterschenkels auf (kreuzt MP 6), erreicht die mediale Seite der Kniekehle (Ni 10) und zieht an der hinteren Innenseite des Oberschenkels aufwärts zur Steißbeinspitze (Du 1).",
            "Innerer Verlauf: Sie durchquert die Wirbelsäule, tritt in die Niere ein und verbindet sich mit der Blase (über Ren 3 und Ren 4). Ein Ast steigt aus der Niere durch Leber und Zwerchfell in die Lunge, folgt der Kehle und endet an der Zungenwurzel; aus der Lunge zieht ein Ast zum Herzen und verbindet sich mit der Perikard-Leitbahn.",
            "Rumpf: Oberflächlich verläuft die Leitbahn am Abdomen 0,5 Cun und am Thorax 2 Cun seitlich der Mittellinie bis unter das Schlüsselbein (Ni 27).",
        ],
        funktionen=[
            "speichert die Essenz (Jing), beherrscht Geburt, Wachstum, Entwicklung und Fortpflanzung",
            "Wurzel von Yin und Yang des Körpers; Sitz des Tors der Vitalität (Mingmen)",
            "beherrscht das Wasser und nimmt das Qi (aus der Einatmung) auf",
            "erzeugt das Mark, füllt das Gehirn, beherrscht die Knochen; öffnet sich in den Ohren, spiegelt sich im Kopfhaar",
            "beherbergt den Willen (Zhi); zugehörige Emotion: Angst",
        ],
        hauptind=[
            "Schwäche und Schmerzen von Lenden und Knien",
            "Störungen von Fortpflanzung und Sexualfunktion, Menstruationsstörungen",
            "Störungen des Wasserlassens, Ödeme",
            "Tinnitus, Hörminderung, Schwindel",
            "chronisches Asthma (Niere nimmt das Qi nicht auf)",
            "trockene Kehle, Schlafstörungen, Nachtschweiß bei Yin-Mangel; Angst",
        ],
        kw="Niere Nieren Lende Knie Essenz Jing Fortpflanzung Ohr Tinnitus Wasser Zhi Angst",
    ),
    dict(
        key="KS", who="PC", alt=["KS", "PC", "Pe", "P", "MC", "Perikard", "Kreislauf-Sexus", "Herzbeutel", "Perikardmeridian", "Kreislauf-Sexualität"],
        titel="Perikard-Leitbahn (KS)", kurz="Perikard-Leitbahn", organ="Perikard",
        en="Pericardium Channel (PC)", es="Canal del Pericardio (PC)",
        py="Shǒu Juéyīn Xīnbāojīng", hz="手厥阴心包经",
        farbe="#8C2440", phase="Feuer", yinyang="Yin",
        achse="Juéyīn der Hand (Hand-Jueyin), Großleitbahn Jueyin mit der Leber-Leitbahn",
        partner="3E", zeit="19–21 Uhr", punkte=9,
        richtung="vom Thorax zur Hand (zentrifugal)",
        verlauf=[
            "Innerer Verlauf: Die Leitbahn entspringt in der Brust, tritt in das Perikard ein, zieht durch das Zwerchfell abwärts und verbindet nacheinander den Oberen, Mittleren und Unteren Erwärmer.",
            "Äußerer Verlauf: Ein Ast zieht aus der Brust zur seitlichen Thoraxwand und erscheint 1 Cun lateral der Mamille im 4. Interkostalraum (KS 1). Er steigt zur Achsel auf, folgt der Mitte der Innenfläche des Oberarms (zwischen Lungen- und Herz-Leitbahn) zur Ellenbeugefalte ulnar der Bizepssehne (KS 3), verläuft zwischen den Sehnen des M. palmaris longus und des M. flexor carpi radialis (KS 4–7) zur Handfläche (KS 8) und endet an der Spitze des Mittelfingers (KS 9).",
            "Abzweigung: Von KS 8 zieht ein Ast zur ulnaren Seite des Ringfingers und verbindet sich mit der Leitbahn des Dreifachen Erwärmers (3E 1).",
        ],
        funktionen=[
            "Hülle und Schutz des Herzens; nimmt pathogene Hitze an seiner Stelle auf",
            "beherbergt zusammen mit dem Herzen den Geist (Shen), beeinflusst Beziehungsfähigkeit und Stimmung",
            "Sitz des Ministerfeuers der Hand",
        ],
        hauptind=[
            "Herzklopfen, Herzschmerz, Engegefühl in der Brust",
            "Unruhe, Angst, Schlafstörungen, psychische Störungen",
            "Übelkeit, Erbrechen, Magenschmerzen",
            "hohes Fieber und Hitze in der Nähr- und Blutschicht",
            "Schmerzen in der Mitte der Innenseite des Arms, Karpaltunnelsyndrom",
        ],
        kw="Perikard Herzbeutel Kreislauf Kreislauf-Sexus Herz Brust Übelkeit Psyche Feuer",
    ),
    dict(
        key="3E", who="TE", alt=["3E", "TE", "SJ", "TB", "TW", "Dreifacher Erwärmer", "Drei Erwärmer", "Sanjiao", "San Jiao", "Dreifacher-Erwärmer"],
        titel="Leitbahn des Dreifachen Erwärmers (3E)", kurz="Leitbahn des Dreifachen Erwärmers", organ="Dreifacher Erwärmer",
        en="Triple Energizer Channel (TE)", es="Canal del Triple Calentador (TR)",
        py="Shǒu Shàoyáng Sānjiāojīng", hz="手少阳三焦经",
        farbe="#9A4A1F", phase="Feuer", yinyang="Yang",
        achse="Shàoyáng der Hand (Hand-Shaoyang), Großleitbahn Shaoyang mit der Gallenblasen-Leitbahn",
        partner="KS", zeit="21–23 Uhr", punkte=23,
        richtung="von der Hand zum Kopf (zentripetal)",
        verlauf=[
            "Äußerer Verlauf: Die Leitbahn beginnt an der ulnaren Seite des Ringfingernagels (3E 1), zieht zwischen dem 4. und 5. Mittelhandknochen (3E 3) über den Handrücken zum Handgelenk (3E 4), in der Mitte der Streckseite des Unterarms zwischen Radius und Ulna (3E 5, 3E 6) zum Olecranon (3E 10), an der Rückseite des Oberarms zur Schulter (3E 14) und kreuzt die Gallenblasen-Leitbahn (Gb 21).",
            "Innerer Verlauf: Von der Fossa supraclavicularis zieht sie in die Brust, verbindet sich mit dem Perikard, durchquert das Zwerchfell und verbindet Oberen, Mittleren und Unteren Erwärmer.",
            "Kopfäste: Ein Ast steigt von der Brust (Ren 17) zur Fossa supraclavicularis, über den Hals hinter das Ohr (3E 17), umrundet das Ohr bis zur Schläfe und zieht über die Wange zur Infraorbitalregion. Ein zweiter Ast tritt hinter dem Ohr in das Ohr ein, kommt vor dem Ohr wieder heraus, erreicht das äußere Ende der Augenbraue (3E 23) und verbindet sich am äußeren Augenwinkel mit der Gallenblasen-Leitbahn (Gb 1).",
        ],
        funktionen=[
            "Weg des Yuan-Qi und Ort der Qi-Transformation",
            "öffnet und reguliert die Wasserwege",
            "Einteilung des Rumpfes: Oberer Erwärmer „wie ein Nebel“, Mittlerer „wie ein Schaum“, Unterer „wie ein Abwasserkanal“",
        ],
        hauptind=[
            "Ohrenleiden: Tinnitus, Hörminderung, Ohrenschmerzen",
            "Schläfenkopfschmerz, Migräne, Augenleiden",
            "Fieber, Erkältung mit Halsschmerzen (Wind-Hitze)",
            "Flankenschmerzen, Obstipation",
            "Schmerzen von Arm, Ellenbogen und Schulter",
        ],
        kw="Dreifacher Erwärmer San Jiao Sanjiao Triple Ohr Tinnitus Schläfe Migräne Wasserwege Feuer",
    ),
    dict(
        key="Gb", who="GB", alt=["Gb", "GB", "G", "VB", "Gallenblase", "Galle", "Gallenblasenmeridian", "Gallenblasen-Meridian"],
        titel="Gallenblasen-Leitbahn (Gb)", kurz="Gallenblasen-Leitbahn", organ="Gallenblase",
        en="Gallbladder Channel (GB)", es="Canal de la Vesícula Biliar (VB)",
        py="Zú Shàoyáng Dǎnjīng", hz="足少阳胆经",
        farbe="#2F6B3A", phase="Holz", yinyang="Yang",
        achse="Shàoyáng des Fußes (Fuß-Shaoyang), Großleitbahn Shaoyang mit der Leitbahn des Dreifachen Erwärmers",
        partner="Le", zeit="23–1 Uhr", punkte=44,
        richtung="vom Kopf zum Fuß (zentrifugal)",
        verlauf=[
            "Kopf: Die Leitbahn beginnt am äußeren Augenwinkel (Gb 1), zieht vor das Ohr (Gb 2), steigt zum Stirnwinkel auf, wendet sich hinter das Ohr zum Processus mastoideus (Gb 12), kehrt über die Seite des Kopfes zur Stirn zurück (Gb 14), zieht über den Kopf nach hinten zum Nacken (Gb 20) und zur Schulter (Gb 21) und tritt in die Fossa supraclavicularis ein. Äste ziehen in das Ohr und zum äußeren Augenwinkel.",
            "Innerer Verlauf: Von der Fossa supraclavicularis zieht ein Ast in die Brust, durchquert das Zwerchfell, verbindet sich mit der Leber und tritt in die Gallenblase ein, folgt der Flanke zur Leiste, umrundet die Schamhaare und erreicht die Hüfte (Gb 30).",
            "Rumpf und Bein: Der äußere Ast zieht vor der Achsel an der Seite des Thorax (Gb 24) und der Flanke (Gb 25) abwärts zur Hüfte (Gb 30), an der Außenseite von Oberschenkel und Knie, vor der Fibula (Gb 34, Gb 39), vor dem Außenknöchel (Gb 40) und zwischen dem 4. und 5. Mittelfußknochen (Gb 41) zur lateralen Seite der 4. Zehe (Gb 44). Vom Fußrücken zieht ein Ast zur Großzehe und verbindet sich mit der Leber-Leitbahn (Le 1).",
        ],
        funktionen=[
            "speichert und sondert die Galle ab (unter der Kontrolle der Leber)",
            "beherrscht die Entscheidungsfähigkeit und den Mut",
            "nährt zusammen mit der Leber die Sehnen",
            "Shaoyang ist das „Scharnier“ zwischen Außen und Innen (Wechsel von Frösteln und Fieber)",
        ],
        hauptind=[
            "einseitiger Kopfschmerz, Migräne, Schwindel",
            "Augen- und Ohrenleiden",
            "Flanken- und Rippenbogenschmerzen, Störungen von Leber und Gallenblase",
            "Hüftschmerzen, Ischialgie, Schmerzen an der Außenseite des Beins",
            "Sehnenbeschwerden, Muskelkrämpfe",
            "Wechsel von Frösteln und Fieber (Shaoyang-Muster)",
        ],
        kw="Gallenblase Galle Migräne Schläfe Flanke Hüfte Ischias Sehnen Holz",
    ),
    dict(
        key="Le", who="LR", alt=["Le", "LR", "LIV", "Liv", "F", "Leber", "Lebermeridian", "Leber-Meridian"],
        titel="Leber-Leitbahn (Le)", kurz="Leber-Leitbahn", organ="Leber",
        en="Liver Channel (LR)", es="Canal del Hígado (H)",
        py="Zú Juéyīn Gānjīng", hz="足厥阴肝经",
        farbe="#1E5631", phase="Holz", yinyang="Yin",
        achse="Juéyīn des Fußes (Fuß-Jueyin), Großleitbahn Jueyin mit der Perikard-Leitbahn",
        partner="Gb", zeit="1–3 Uhr", punkte=14,
        richtung="vom Fuß zum Thorax (zentripetal)",
        verlauf=[
            "Äußerer Verlauf: Die Leitbahn beginnt an der lateralen Seite der Großzehe (Le 1), zieht über den Fußrücken zwischen dem 1. und 2. Mittelfußknochen (Le 2, Le 3), vor dem Innenknöchel aufwärts, an der Innenseite des Unterschenkels (kreuzt MP 6) und verläuft ab etwa 8 Cun oberhalb des Innenknöchels hinter der Milz-Pankreas-Leitbahn. Sie zieht über die Innenseite von Knie (Le 8) und Oberschenkel zur Schamregion, umrundet die äußeren Genitalien, erreicht den Unterbauch (Kreuzung mit Ren 2–4) und steigt zum freien Ende der 11. Rippe (Le 13) und zum 6. Interkostalraum (Le 14) auf.",
            "Innerer Verlauf: Sie umfasst den Magen, tritt in die Leber ein und verbindet sich mit der Gallenblase, durchquert das Zwerchfell, verzweigt sich in der Flanke, steigt an der Hinterwand der Kehle zum Nasenrachenraum und zum „Augensystem“ auf und erreicht über die Stirn den Scheitel, wo sie den Du Mai trifft (Du 20).",
            "Abzweigungen: Ein Ast zieht vom Augensystem zur Wange und umkreist die Innenseite der Lippen. Ein weiterer Ast zieht von der Leber durch das Zwerchfell in die Lunge und schließt dort den Kreislauf der zwölf Leitbahnen (Übergang zur Lungen-Leitbahn).",
        ],
        funktionen=[
            "speichert das Blut und reguliert die Blutmenge",
            "sorgt für den freien Fluss des Qi (Emotionen, Verdauung, Menstruation)",
            "beherrscht die Sehnen, öffnet sich in den Augen, spiegelt sich in den Nägeln",
            "beherbergt die Wanderseele (Hun); zugehörige Emotion: Zorn",
        ],
        hauptind=[
            "Reizbarkeit, Stress, Depression, Stimmungsschwankungen",
            "Kopfschmerz am Scheitel, Schwindel, Bluthochdruck, Augenleiden",
            "Menstruationsstörungen, prämenstruelles Syndrom, Brustspannung",
            "Erkrankungen der Genitalien, Hernien, Störungen des Wasserlassens",
            "Flanken- und Rippenbogenschmerzen",
            "Muskelkrämpfe, Zittern, innerer Wind",
        ],
        kw="Leber Qi-Stagnation Stress Emotionen Menstruation Augen Sehnen Krämpfe Genitalien Holz Hun Zorn",
    ),
    dict(
        key="Du", who="GV", alt=["Du", "GV", "LG", "DM", "VG", "Du Mai", "Dumai", "Lenkergefäß", "Lenkergefaess", "Gouverneursgefäß", "Governor Vessel"],
        titel="Du Mai (Lenkergefäß)", kurz="Du Mai", organ="",
        en="Governor Vessel (GV)", es="Vaso Gobernador (VG)",
        py="Dūmài", hz="督脉",
        farbe="#5A3D7A", phase="", yinyang="Yang",
        achse="eines der acht außerordentlichen Gefäße; „Meer der Yang-Leitbahnen“",
        partner="Ren", zeit="", punkte=28,
        richtung="vom Damm über den Rücken zum Kopf",
        verlauf=[
            "Ursprung: Der Du Mai entspringt im Unterbauch (bei der Frau im Uterus), tritt am Damm (Ren 1) an die Oberfläche und zieht zur Steißbeinspitze (Du 1).",
            "Hauptverlauf: Er steigt auf der hinteren Mittellinie entlang der Dornfortsätze der Wirbelsäule auf (Du 4 unter L2, Du 14 unter C7), erreicht den Nacken (Du 16), tritt dort in das Gehirn ein und zieht über den Scheitel (Du 20) und die Stirn (Du 24) zur Nasenspitze und zum Philtrum (Du 26). Er endet am Frenulum der Oberlippe (Du 28).",
            "Nebenäste: Sie verbinden den Du Mai mit Niere und Herz; ein Ast zieht zusammen mit der Blasen-Leitbahn vom inneren Augenwinkel über den Kopf und den Rücken zur Niere.",
        ],
        funktionen=[
            "„Meer der Yang-Leitbahnen“: alle Yang-Leitbahnen treffen ihn an Du 14",
            "versorgt Wirbelsäule, Rückenmark und Gehirn (Meer des Marks)",
            "steht in enger Beziehung zur Niere und zum Tor der Vitalität (Mingmen)",
            "Öffnungspunkt: Dü 3; gekoppelter Punkt: Bl 62 (Yang Qiao Mai); Luo-Punkt: Du 1",
        ],
        hauptind=[
            "Steifheit und Schmerzen der Wirbelsäule, Rücken- und Nackenschmerzen",
            "Erkrankungen von Gehirn und Geist: Schwindel, Epilepsie, Schlaganfall, Unruhe",
            "Fieber und äußerer Wind",
            "Yang-Mangel: Kälte, Erschöpfung, Impotenz",
            "Organsenkungen (über Du 20)",
            "Notfall: Bewusstlosigkeit, Kollaps (Du 26)",
        ],
        kw="Lenkergefäß Lenkergefaess Du Mai außerordentliches Gefäß Wirbelsäule Rücken Gehirn Yang",
    ),
    dict(
        key="Ren", who="CV", alt=["Ren", "CV", "KG", "RM", "VC", "Ren Mai", "Renmai", "Konzeptionsgefäß", "Konzeptionsgefaess", "Conception Vessel"],
        titel="Ren Mai (Konzeptionsgefäß)", kurz="Ren Mai", organ="",
        en="Conception Vessel (CV)", es="Vaso Concepción (VC)",
        py="Rènmài", hz="任脉",
        farbe="#7A3D66", phase="", yinyang="Yin",
        achse="eines der acht außerordentlichen Gefäße; „Meer der Yin-Leitbahnen“",
        partner="Du", zeit="", punkte=24,
        richtung="vom Damm über die Vorderseite zum Kinn",
        verlauf=[
            "Ursprung: Der Ren Mai entspringt im Unterbauch (bei der Frau im Uterus) und tritt am Damm (Ren 1) an die Oberfläche.",
            "Hauptverlauf: Er zieht über die Schamregion auf der vorderen Mittellinie aufwärts über Unterbauch (Ren 3, Ren 4, Ren 6), Nabel (Ren 8) und Oberbauch (Ren 12, Ren 14), über das Sternum (Ren 17) zur Drosselgrube (Ren 22) und zum Kinn, wo er in der Mentolabialfurche (Ren 24) endet.",
            "Innerer Ast: Er umrundet die Lippen, trifft den Du Mai am Zahnfleisch (Du 28) und zieht mit zwei Ästen zu den Augen (unterhalb der Pupille, Ma 1).",
        ],
        funktionen=[
            "„Meer der Yin-Leitbahnen“: nimmt Einfluss auf alle Yin-Leitbahnen",
            "reguliert Menstruation, Empfängnis und Schwangerschaft („Ren“ – die Verantwortung, das Tragen)",
            "auf ihm liegen die Mu-Alarmpunkte von Blase, Dünndarm, Dreifachem Erwärmer, Magen, Herz und Perikard",
            "Öffnungspunkt: Lu 7; gekoppelter Punkt: Ni 6 (Yin Qiao Mai); Luo-Punkt: Ren 15",
        ],
        hauptind=[
            "Erkrankungen des Urogenitalbereichs und der Fortpflanzung",
            "Menstruationsstörungen, Unfruchtbarkeit, Fluor",
            "Verdauungsstörungen (Mittlerer Erwärmer)",
            "Atemwegs- und Brusterkrankungen (Oberer Erwärmer)",
            "Hals- und Stimmbeschwerden",
            "Yin- und Qi-Mangel, Erschöpfung (Ren 4, Ren 6)",
        ],
        kw="Konzeptionsgefäß Konzeptionsgefaess Ren Mai außerordentliches Gefäß Bauch Unterbauch Gynäkologie Yin",
    ),
]

# Antike Shu-Punkte: Jing-Brunnen, Ying-Quelle, Shu-Strom, Jing-Fluss, He-Meer.
SHU_NAMEN = ["Jing-Brunnen-Punkt", "Ying-Quellpunkt", "Shu-Strom-Punkt", "Jing-Fluss-Punkt", "He-Meer-Punkt"]
SHU_PHASEN_YIN = ["Holz", "Feuer", "Erde", "Metall", "Wasser"]
SHU_PHASEN_YANG = ["Metall", "Wasser", "Holz", "Feuer", "Erde"]
SHU_PUNKTE = {
    "Lu": (11, 10, 9, 8, 5),
    "Di": (1, 2, 3, 5, 11),
    "Ma": (45, 44, 43, 41, 36),
    "MP": (1, 2, 3, 5, 9),
    "He": (9, 8, 7, 4, 3),
    "Dü": (1, 2, 3, 5, 8),
    "Bl": (67, 66, 65, 60, 40),
    "Ni": (1, 2, 3, 7, 10),
    "KS": (9, 8, 7, 5, 3),
    "3E": (1, 2, 3, 6, 10),
    "Gb": (44, 43, 41, 38, 34),
    "Le": (1, 2, 3, 4, 8),
}
YUAN = {"Lu": 9, "Di": 4, "Ma": 42, "MP": 3, "He": 7, "Dü": 4, "Bl": 64, "Ni": 3, "KS": 7, "3E": 4, "Gb": 40, "Le": 3}
LUO = {"Lu": 7, "Di": 6, "Ma": 40, "MP": 4, "He": 5, "Dü": 7, "Bl": 58, "Ni": 4, "KS": 6, "3E": 5, "Gb": 37, "Le": 5,
       "Du": 1, "Ren": 15}
XI = {"Lu": 6, "Di": 7, "Ma": 34, "MP": 8, "He": 6, "Dü": 6, "Bl": 63, "Ni": 5, "KS": 4, "3E": 7, "Gb": 36, "Le": 6}
# Mu-Alarmpunkt und Rücken-Shu-Punkt je Organ der zwölf Leitbahnen.
MU = {"Lu": "Lu 1", "Di": "Ma 25", "Ma": "Ren 12", "MP": "Le 13", "He": "Ren 14", "Dü": "Ren 4", "Bl": "Ren 3",
      "Ni": "Gb 25", "KS": "Ren 17", "3E": "Ren 5", "Gb": "Gb 24", "Le": "Le 14"}
RUECKEN_SHU = {"Lu": "Bl 13", "Di": "Bl 25", "Ma": "Bl 21", "MP": "Bl 20", "He": "Bl 15", "Dü": "Bl 27", "Bl": "Bl 28",
               "Ni": "Bl 23", "KS": "Bl 14", "3E": "Bl 22", "Gb": "Bl 19", "Le": "Bl 18"}
UNTERER_HE = {"Ma": "Ma 36", "Di": "Ma 37", "Dü": "Ma 39", "Bl": "Bl 40", "3E": "Bl 39", "Gb": "Gb 34"}
HUI = {"Le 13": "Zang-Organe", "Ren 12": "Fu-Organe", "Ren 17": "Qi", "Bl 17": "Blut", "Gb 34": "Sehnen",
       "Lu 9": "Gefäße", "Bl 11": "Knochen", "Gb 39": "Mark"}
# Öffnungspunkte der außerordentlichen Gefäße: Punkt -> (Gefäß, gekoppelter Punkt).
OEFFNUNG = {"Lu 7": ("Ren Mai", "Ni 6"), "Ni 6": ("Yin Qiao Mai", "Lu 7"),
            "MP 4": ("Chong Mai", "KS 6"), "KS 6": ("Yin Wei Mai", "MP 4"),
            "Dü 3": ("Du Mai", "Bl 62"), "Bl 62": ("Yang Qiao Mai", "Dü 3"),
            "Gb 41": ("Dai Mai", "3E 5"), "3E 5": ("Yang Wei Mai", "Gb 41")}
BEFEHL = {"Ma 36": "Bauch", "Bl 40": "Rücken", "Lu 7": "Kopf und Nacken", "Di 4": "Gesicht und Mund"}
# Die zwölf Himmelsstern-Punkte nach Ma Danyang.
HIMMELSSTERN = ["Ma 36", "Ma 44", "Di 11", "Di 4", "Bl 40", "Bl 57", "Le 3", "Bl 60", "Gb 30", "Gb 34", "He 5", "Lu 7"]
# Die dreizehn Geisterpunkte nach Sun Simiao (ohne den Extrapunkt Haiquan).
GEISTER = ["Du 26", "Lu 11", "MP 1", "KS 7", "Bl 62", "Du 16", "Ma 6", "Ren 24", "KS 8", "Du 23", "Ren 1", "Di 11"]
FENSTER_DES_HIMMELS = ["Ma 9", "Di 18", "3E 16", "Bl 10", "Lu 3", "Ren 22", "Dü 16", "Dü 17", "Du 16", "KS 1"]
MEERE = {"Ma 30": "Meer der Nahrung", "Ma 36": "Meer der Nahrung", "Bl 11": "Meer des Blutes",
         "Ma 37": "Meer des Blutes", "Ma 39": "Meer des Blutes", "Ren 17": "Meer des Qi", "Du 14": "Meer des Qi",
         "Du 15": "Meer des Qi", "Ma 9": "Meer des Qi", "Du 20": "Meer des Marks", "Du 16": "Meer des Marks"}

# Erzeugungszyklus (Sheng): Mutter -> Kind.
SHENG = {"Holz": "Feuer", "Feuer": "Erde", "Erde": "Metall", "Metall": "Wasser", "Wasser": "Holz"}

# Genitiv des Organs bzw. Gefäßes für Kategorienamen („Luo-Passagepunkt der Lunge“).
GENITIV = {"Lu": "der Lunge", "Di": "des Dickdarms", "Ma": "des Magens", "MP": "der Milz", "He": "des Herzens",
           "Dü": "des Dünndarms", "Bl": "der Blase", "Ni": "der Niere", "KS": "des Perikards",
           "3E": "des Dreifachen Erwärmers", "Gb": "der Gallenblase", "Le": "der Leber",
           "Du": "des Du Mai", "Ren": "des Ren Mai"}
HUI_GENITIV = {"Zang-Organe": "der Zang-Organe", "Fu-Organe": "der Fu-Organe", "Qi": "des Qi", "Blut": "des Blutes",
               "Sehnen": "der Sehnen", "Gefäße": "der Gefäße", "Knochen": "der Knochen", "Mark": "des Marks"}
