/*
 * Holds the fixed vocabularies the library generator draws its names, labels and texts from, and
 * hands each one out through an accessor that returns a std::span over a constexpr array. The
 * arrays sit in an unnamed namespace, so only the accessors reach them. Because the arrays have
 * static storage, the returned spans stay valid for the whole run and nothing has to be copied.
 * Each span's size comes from its array's initializer, so adding or removing a row needs no other
 * edit in this file. Nothing here changes at run time, so the accessors may be called in any order
 * and from any thread.
 */
#include "Words.h"

namespace Generate::Words {

namespace {

// Each of the 54 rows gives one genus in four languages: a Latin genitive such as Astragali, then
// the German, English and Spanish names. German and Spanish entries carry umlauts, accents and ñ,
// and Spanish ones may hold spaces, as in diente de león.
constexpr Genus kGenera[] = {
    {"Astragali", "Tragant", "Astragalus", "astrágalo"},
    {"Glycyrrhizae", "Süßholz", "Licorice", "regaliz"},
    {"Zingiberis", "Ingwer", "Ginger", "jengibre"},
    {"Cinnamomi", "Zimt", "Cinnamon", "canela"},
    {"Paeoniae", "Pfingstrosen", "Peony", "peonía"},
    {"Angelicae", "Angelika", "Angelica", "angélica"},
    {"Rhei", "Rhabarber", "Rhubarb", "ruibarbo"},
    {"Chrysanthemi", "Chrysanthemen", "Chrysanthemum", "crisantemo"},
    {"Lonicerae", "Geißblatt", "Honeysuckle", "madreselva"},
    {"Forsythiae", "Forsythien", "Forsythia", "forsitia"},
    {"Armeniacae", "Aprikosen", "Apricot", "albaricoque"},
    {"Persicae", "Pfirsich", "Peach", "melocotón"},
    {"Jujubae", "Jujuben", "Jujube", "azufaifa"},
    {"Artemisiae", "Beifuß", "Mugwort", "artemisa"},
    {"Menthae", "Minzen", "Mint", "menta"},
    {"Taraxaci", "Löwenzahn", "Dandelion", "diente de león"},
    {"Coptidis", "Goldfaden", "Coptis", "coptis"},
    {"Scutellariae", "Helmkraut", "Skullcap", "escutelaria"},
    {"Lycii", "Bocksdorn", "Goji", "cambronera"},
    {"Bupleuri", "Hasenohr", "Bupleurum", "bupleuro"},
    {"Atractylodis", "Atractylodes", "Atractylodes", "atractilodes"},
    {"Ginseng", "Ginseng", "Ginseng", "ginseng"},
    {"Rehmanniae", "Rehmannia", "Rehmannia", "remania"},
    {"Ligustici", "Liebstöckel", "Lovage", "ligústico"},
    {"Schisandrae", "Spaltkörbchen", "Schisandra", "esquisandra"},
    {"Ephedrae", "Meerträubel", "Ephedra", "efedra"},
    {"Platycodi", "Ballonblumen", "Balloon Flower", "campanilla china"},
    {"Pinelliae", "Pinellien", "Pinellia", "pinelia"},
    {"Citri", "Mandarinen", "Tangerine", "mandarina"},
    {"Magnoliae", "Magnolien", "Magnolia", "magnolia"},
    {"Salviae", "Salbei", "Sage", "salvia"},
    {"Carthami", "Färberdistel", "Safflower", "cártamo"},
    {"Gardeniae", "Gardenien", "Gardenia", "gardenia"},
    {"Anemarrhenae", "Anemarrhena", "Anemarrhena", "anemarrena"},
    {"Dioscoreae", "Yams", "Yam", "ñame"},
    {"Polygoni", "Knöterich", "Knotweed", "polígono"},
    {"Leonuri", "Herzgespann", "Motherwort", "agripalma"},
    {"Plantaginis", "Wegerich", "Plantain", "llantén"},
    {"Mori", "Maulbeer", "Mulberry", "morera"},
    {"Sophorae", "Schnurbaum", "Pagoda Tree", "sófora"},
    {"Cassiae", "Kassien", "Cassia", "casia"},
    {"Arctii", "Kletten", "Burdock", "bardana"},
    {"Perillae", "Perilla", "Perilla", "perilla"},
    {"Puerariae", "Kudzu", "Kudzu", "kudzu"},
    {"Aconiti", "Eisenhut", "Aconite", "acónito"},
    {"Evodiae", "Stinkeschen", "Evodia", "evodia"},
    {"Corydalis", "Lerchensporn", "Corydalis", "coridalis"},
    {"Polygalae", "Kreuzblumen", "Milkwort", "polígala"},
    {"Alismatis", "Froschlöffel", "Water Plantain", "alisma"},
    {"Cnidii", "Brenndolden", "Cnidium", "cnidio"},
    {"Saposhnikoviae", "Saposhnikovia", "Siler", "saposhnikovia"},
    {"Notopterygii", "Notopterygium", "Notopterygium", "notopterigio"},
    {"Curcumae", "Gelbwurz", "Turmeric", "cúrcuma"},
    {"Tribuli", "Burzeldorn", "Puncture Vine", "abrojo"},
};

// Plant parts in the same four-language field order. Each German entry is a lower-case tail that
// reads as the second half of a compound, as Ingwer plus wurzel. Each Spanish entry ends in "de"
// so that a genus name can follow, as in Raíz de jengibre.
constexpr PlantPart kPlantParts[] = {
    {"Radix", "wurzel", "Root", "Raíz de"},      {"Rhizoma", "rhizom", "Rhizome", "Rizoma de"},
    {"Fructus", "früchte", "Fruit", "Fruto de"}, {"Semen", "samen", "Seed", "Semilla de"},
    {"Herba", "kraut", "Herb", "Hierba de"},     {"Flos", "blüten", "Flower", "Flor de"},
    {"Cortex", "rinde", "Bark", "Corteza de"},   {"Folium", "blätter", "Leaf", "Hoja de"},
    {"Ramulus", "zweige", "Twig", "Ramita de"},  {"Pericarpium", "schalen", "Peel", "Pericarpio de"},
};

// Dosage forms for formulas: a pinyin word with tone marks, then German, English and Spanish.
// kPreparationForms uses the same Form type, and both tables hold Wán, with Pills here and
// Teapills there, so the pinyin alone does not tell which table a form came from.
constexpr Form kFormulaForms[] = {
    {"Tāng", "Dekokt", "Decoction", "Decocción"}, {"Sǎn", "Pulver", "Powder", "Polvo"},
    {"Wán", "Pillen", "Pills", "Píldoras"},       {"Yǐn", "Trank", "Drink", "Bebida"},
    {"Gāo", "Paste", "Paste", "Pasta"},           {"Dān", "Elixier", "Elixir", "Elixir"},
};

// Forms of ready-made preparations, in the same field order as kFormulaForms. Pinyin entries here
// may hold several syllables separated by spaces, up to Nóng Suō Wán.
constexpr Form kPreparationForms[] = {
    {"Wán", "Pillen", "Teapills", "Píldoras"},
    {"Piàn", "Tabletten", "Tablets", "Tabletas"},
    {"Kē Lì", "Granulat", "Granules", "Gránulos"},
    {"Jiāo Náng", "Kapseln", "Capsules", "Cápsulas"},
    {"Nóng Suō Wán", "Konzentrat-Pillen", "Concentrated Pills", "Píldoras concentradas"},
};

// Fourteen channels and vessels. Each row holds a German name, a short German abbreviation, the
// pinyin, the Chinese characters, an English name and a trailing integer. No two rows share an
// abbreviation, so each one picks out its row; Dü contains an umlaut.
constexpr Channel kChannels[] = {
    {"Lungen-Leitbahn", "Lu", "Fèi Jīng", "肺经", "Lung Channel", 11},
    {"Dickdarm-Leitbahn", "Di", "Dàcháng Jīng", "大肠经", "Large Intestine Channel", 20},
    {"Magen-Leitbahn", "Ma", "Wèi Jīng", "胃经", "Stomach Channel", 45},
    {"Milz-Pankreas-Leitbahn", "MP", "Pí Jīng", "脾经", "Spleen Channel", 21},
    {"Herz-Leitbahn", "He", "Xīn Jīng", "心经", "Heart Channel", 9},
    {"Dünndarm-Leitbahn", "Dü", "Xiǎocháng Jīng", "小肠经", "Small Intestine Channel", 19},
    {"Blasen-Leitbahn", "Bl", "Pángguāng Jīng", "膀胱经", "Bladder Channel", 67},
    {"Nieren-Leitbahn", "Ni", "Shèn Jīng", "肾经", "Kidney Channel", 27},
    {"Perikard-Leitbahn", "Pe", "Xīnbāo Jīng", "心包经", "Pericardium Channel", 9},
    {"Sanjiao-Leitbahn", "SJ", "Sānjiāo Jīng", "三焦经", "Triple Burner Channel", 23},
    {"Gallenblasen-Leitbahn", "Gb", "Dǎn Jīng", "胆经", "Gallbladder Channel", 44},
    {"Leber-Leitbahn", "Le", "Gān Jīng", "肝经", "Liver Channel", 14},
    {"Lenkergefäß Du Mai", "LG", "Dū Mài", "督脉", "Governing Vessel", 28},
    {"Konzeptionsgefäß Ren Mai", "KG", "Rèn Mài", "任脉", "Conception Vessel", 24},
};

// Forty-eight points, each given as pinyin, characters, German and English. The rows hold no link
// to kChannels: they run roughly in channel order, but nothing in this table ties a point to a
// channel.
constexpr Point kPoints[] = {
    {"Zhōngfǔ", "中府", "Mittlerer Palast", "Central Treasury"},
    {"Chǐzé", "尺泽", "Ellensumpf", "Cubit Marsh"},
    {"Kǒngzuì", "孔最", "Größte Öffnung", "Collection Hole"},
    {"Lièquē", "列缺", "Unterbrochene Reihe", "Broken Sequence"},
    {"Tàiyuān", "太渊", "Großer Abgrund", "Great Abyss"},
    {"Shàoshāng", "少商", "Kleiner Shang", "Lesser Shang"},
    {"Hégǔ", "合谷", "Geschlossenes Tal", "Union Valley"},
    {"Qūchí", "曲池", "Teich an der Biegung", "Pool at the Crook"},
    {"Yíngxiāng", "迎香", "Duft empfangen", "Welcome Fragrance"},
    {"Zúsānlǐ", "足三里", "Drei Meilen am Fuß", "Leg Three Miles"},
    {"Tiānshū", "天枢", "Himmlischer Drehpunkt", "Heavenly Pivot"},
    {"Fēnglóng", "丰隆", "Reiche Fülle", "Abundant Bulge"},
    {"Nèitíng", "内庭", "Innerer Hof", "Inner Courtyard"},
    {"Sānyīnjiāo", "三阴交", "Kreuzung der drei Yin", "Three Yin Intersection"},
    {"Yīnlíngquán", "阴陵泉", "Quelle am Yin-Hügel", "Yin Mound Spring"},
    {"Xuèhǎi", "血海", "Meer des Blutes", "Sea of Blood"},
    {"Gōngsūn", "公孙", "Enkel des Fürsten", "Grandfather Grandson"},
    {"Shénmén", "神门", "Tor des Geistes", "Spirit Gate"},
    {"Shàohǎi", "少海", "Kleines Meer", "Lesser Sea"},
    {"Tōnglǐ", "通里", "Innere Verbindung", "Connecting Li"},
    {"Hòuxī", "后溪", "Hinterer Bach", "Back Stream"},
    {"Tīnggōng", "听宫", "Palast des Hörens", "Palace of Hearing"},
    {"Jīngmíng", "睛明", "Helle Augen", "Bright Eyes"},
    {"Fèishū", "肺俞", "Zustimmungspunkt der Lunge", "Lung Shu"},
    {"Shènshū", "肾俞", "Zustimmungspunkt der Niere", "Kidney Shu"},
    {"Wěizhōng", "委中", "Mitte der Biegung", "Bend Middle"},
    {"Kūnlún", "昆仑", "Kunlun-Gebirge", "Kunlun Mountains"},
    {"Yǒngquán", "涌泉", "Sprudelnde Quelle", "Gushing Spring"},
    {"Tàixī", "太溪", "Großer Bach", "Great Stream"},
    {"Zhàohǎi", "照海", "Leuchtendes Meer", "Shining Sea"},
    {"Nèiguān", "内关", "Inneres Tor", "Inner Pass"},
    {"Láogōng", "劳宫", "Palast der Mühe", "Palace of Toil"},
    {"Wàiguān", "外关", "Äußeres Tor", "Outer Pass"},
    {"Zhīgōu", "支沟", "Seitengraben", "Branch Ditch"},
    {"Fēngchí", "风池", "Teich des Windes", "Wind Pool"},
    {"Jiānjǐng", "肩井", "Schulterbrunnen", "Shoulder Well"},
    {"Yánglíngquán", "阳陵泉", "Quelle am Yang-Hügel", "Yang Mound Spring"},
    {"Tàichōng", "太冲", "Großer Ansturm", "Great Surge"},
    {"Qīmén", "期门", "Tor der Zyklen", "Cycle Gate"},
    {"Bǎihuì", "百会", "Hundert Zusammenkünfte", "Hundred Convergences"},
    {"Dàzhuī", "大椎", "Großer Wirbel", "Great Vertebra"},
    {"Mìngmén", "命门", "Tor des Lebens", "Gate of Life"},
    {"Guānyuán", "关元", "Tor des Ursprungs", "Gate of Origin"},
    {"Qìhǎi", "气海", "Meer des Qi", "Sea of Qi"},
    {"Zhōngwǎn", "中脘", "Mittlerer Magen", "Middle Cavity"},
    {"Dànzhōng", "膻中", "Mitte der Brust", "Chest Center"},
    {"Yìntáng", "印堂", "Siegelhalle", "Hall of Impression"},
    {"Fēngfǔ", "风府", "Palast des Windes", "Wind Palace"},
};

// Single pinyin syllables with tone marks. The first entries pair with kHanzi (Huáng with 黄, Qí
// with 芪), but the lists hold 99 and 80 entries and part ways at index 39, where Jú stands against
// 金. One index therefore does not pick both a syllable and its character.
constexpr const char* kSyllables[] = {
    "Huáng", "Qí",    "Dāng",  "Guī",   "Bái",  "Zhú",   "Fú",   "Líng", "Gān",  "Cǎo",   "Rén",
    "Shēn",  "Chuān", "Xiōng", "Shú",   "Dì",   "Sháo",  "Yào",  "Má",   "Guì",  "Zhī",   "Chái",
    "Hú",    "Bàn",   "Xià",   "Chén",  "Pí",   "Zhǐ",   "Shí",  "Dà",   "Zǎo",  "Shēng", "Jiāng",
    "Fáng",  "Fēng",  "Jīng",  "Jiè",   "Bò",   "Hé",    "Jú",   "Huā",  "Lián", "Qiào",  "Jīn",
    "Mǔ",    "Dān",   "Hóng",  "Táo",   "Xìng", "Wǔ",    "Wèi",  "Mài",  "Dōng", "Tiān",  "Xuán",
    "Gé",    "Gēn",   "Ròu",   "Fù",    "Zǐ",   "Chōng", "Yì",   "Mǐ",   "Gǔ",   "Lì",    "Suān",
    "Yuǎn",  "Zhì",   "Shān",  "Xiāng", "Mù",   "Tōng",  "Cāng", "Ěr",   "Bèi",  "Lóu",   "Niú",
    "Xī",    "Xīn",   "Yī",    "Hòu",   "Pò",   "Yán",   "Hǔ",   "Zhēn", "Zhū",  "Nǚ",    "Ài",
    "Yè",    "Sāng",  "Bǎi",   "Wū",    "Méi",  "Lǜ",    "Qīng", "Xiè",  "Yù",   "Jīn",   "Chì",
};

// Eighty single characters. Each is a narrow literal that takes several bytes under UTF-8, so code
// that counts or slices them has to treat each entry as a whole string, not as one char.
constexpr const char* kHanzi[] = {
    "黄", "芪", "当", "归", "白", "术", "茯", "苓", "甘", "草", "人", "参", "川", "芎", "熟", "地",
    "芍", "药", "麻", "桂", "枝", "柴", "胡", "半", "夏", "陈", "皮", "枳", "实", "大", "枣", "生",
    "姜", "防", "风", "荆", "芥", "薄", "荷", "金", "银", "花", "连", "翘", "知", "母", "丹", "红",
    "桃", "仁", "五", "味", "麦", "冬", "天", "门", "玄", "葛", "根", "肉", "附", "子", "山", "香",
    "木", "通", "苍", "耳", "贝", "牛", "膝", "辛", "厚", "朴", "菊", "桑", "叶", "柏", "乌", "梅",
};

// Forty German action phrases. None of these, nor any other string in this file, may contain the
// words the header reserves as kEvery2, kEvery20 and kEvery25. The header promises that no other
// library text holds them, so searches for them hit exactly the entries given those shares.
constexpr const char* kActions[] = {
    "Lungen-Qi stärkend",     "Milz-Qi tonisierend",
    "Hitze klärend",          "Feuchtigkeit trocknend",
    "Blut bewegend",          "Blut nährend",
    "Nieren-Yin nährend",     "Nieren-Yang wärmend",
    "Wind-Kälte zerstreuend", "Wind-Hitze zerstreuend",
    "Schleim umwandelnd",     "Husten lindernd",
    "Shen beruhigend",        "Leber-Qi bewegend",
    "Schmerz lindernd",       "Schweiß stillend",
    "Durchfall stillend",     "Erbrechen stillend",
    "Toxine ausleitend",      "Feuchtigkeit ausleitend",
    "Qi absenkend",           "Yang wiederherstellend",
    "Essenz bewahrend",       "Übelkeit lindernd",
    "Ödeme ausleitend",       "Magen harmonisierend",
    "Oberfläche lösend",      "Kälte vertreibend",
    "Inneres wärmend",        "Säfte erzeugend",
    "Darm befeuchtend",       "Blutung stillend",
    "Herz-Blut nährend",      "Leber-Yang besänftigend",
    "Wind beruhigend",        "Augen klärend",
    "Knochen kräftigend",     "Sehnen geschmeidig machend",
    "Gallenfluss fördernd",   "Lunge befeuchtend",
};

// Fifteen German purpose phrases, each opening with a preposition (zur, zum, gegen, für), so each
// reads as a clause that follows a name.
constexpr const char* kPurposes[] = {
    "zur Stärkung der Mitte",
    "zum Klären der Hitze",
    "zur Belebung des Blutes",
    "gegen Wind-Kälte",
    "zur Beruhigung des Geistes",
    "zum Nähren des Yin",
    "zur Wärmung des Yang",
    "zum Lösen der Oberfläche",
    "zur Harmonisierung von Leber und Milz",
    "zum Umwandeln von Schleim",
    "zum Ausleiten von Feuchtigkeit",
    "für klare Augen",
    "zur Befeuchtung der Lunge",
    "für die Nieren",
    "gegen Schwäche nach Krankheit",
};

// Twelve colours written as # followed by six hexadecimal digits, the form HTML and CSS accept for
// colour values.
constexpr const char* kColours[] = {
    "#8B0000", "#00008B", "#006400", "#8B4513", "#4B0082", "#B8860B",
    "#2F4F4F", "#800080", "#C71585", "#1E6091", "#9C2A00", "#3D5A80",
};

// Sixteen German chapter titles. The matching kArzneiGroups list holds 17 titles, so an index
// taken modulo one list's size can run past the end of the other.
constexpr const char* kArzneiChapters[] = {
    "Oberfläche lösende Mittel",
    "Hitze klärende Mittel",
    "Abführende Mittel",
    "Wind-Feuchtigkeit ausleitende Mittel",
    "Aromatische Feuchtigkeit umwandelnde Mittel",
    "Wasser ausleitende Mittel",
    "Inneres wärmende Mittel",
    "Qi regulierende Mittel",
    "Nahrungsstagnation lösende Mittel",
    "Blutung stillende Mittel",
    "Blut bewegende Mittel",
    "Schleim umwandelnde und Husten lindernde Mittel",
    "Shen beruhigende Mittel",
    "Leber besänftigende und Wind beruhigende Mittel",
    "Tonisierende Mittel",
    "Adstringierende Mittel",
};

// Seventeen group titles that sit beside kArzneiChapters. Several share wording with kActions but
// are separate strings, so a change to one list is not reflected in the other.
constexpr const char* kArzneiGroups[] = {
    "Wind-Kälte zerstreuende Mittel",
    "Wind-Hitze zerstreuende Mittel",
    "Hitze klärende und Feuer ausleitende Mittel",
    "Hitze klärende und Feuchtigkeit trocknende Mittel",
    "Hitze klärende und Blut kühlende Mittel",
    "Hitze klärende und Toxine ausleitende Mittel",
    "Qi tonisierende Mittel",
    "Blut tonisierende Mittel",
    "Yin tonisierende Mittel",
    "Yang tonisierende Mittel",
    "Kalten Schleim wärmend umwandelnde Mittel",
    "Heißen Schleim kühlend umwandelnde Mittel",
    "Blut bewegende und Schmerz lindernde Mittel",
    "Scharf-warme Mittel",
    "Scharf-kühle Mittel",
    "Schwere, beruhigende Mittel",
    "Herz nährende, beruhigende Mittel",
};

// Fifteen chapter titles for the formula book, paired with the fourteen kRezepturGroups. Like the
// other chapter and group lists, the two lengths differ.
constexpr const char* kRezepturChapters[] = {
    "Oberfläche lösende Rezepturen",       "Ausleitende Rezepturen",
    "Harmonisierende Rezepturen",          "Hitze klärende Rezepturen",
    "Inneres wärmende Rezepturen",         "Tonisierende Rezepturen",
    "Adstringierende Rezepturen",          "Shen beruhigende Rezepturen",
    "Qi regulierende Rezepturen",          "Blut regulierende Rezepturen",
    "Wind ausleitende Rezepturen",         "Trockenheit behandelnde Rezepturen",
    "Feuchtigkeit ausleitende Rezepturen", "Schleim umwandelnde Rezepturen",
    "Verdauung fördernde Rezepturen",
};

// Fourteen group titles for the formula book. They are drawn from a different list than
// kRezepturChapters, so a group title does not have to fit under the chapter it is shown with.
constexpr const char* kRezepturGroups[] = {
    "Scharf-warme Rezepturen",
    "Scharf-kühle Rezepturen",
    "Qi tonisierende Rezepturen",
    "Blut tonisierende Rezepturen",
    "Qi und Blut tonisierende Rezepturen",
    "Yin tonisierende Rezepturen",
    "Yang tonisierende Rezepturen",
    "Hitze im Qi-Bereich klärende Rezepturen",
    "Hitze im Blut-Bereich klärende Rezepturen",
    "Leere-Hitze klärende Rezepturen",
    "Leber und Milz harmonisierende Rezepturen",
    "Magen und Darm harmonisierende Rezepturen",
    "Kälte in den Leitbahnen wärmende Rezepturen",
    "Blutstase beseitigende Rezepturen",
};

// Fifteen group titles for the acupuncture book. This book has no chapter list of its own in this
// file, unlike the other three books.
constexpr const char* kAkupunkturGroups[] = {
    "Punkte an der Hand",
    "Punkte am Unterarm",
    "Punkte am Oberarm",
    "Punkte an Kopf und Hals",
    "Punkte am Rumpf",
    "Punkte am Bein",
    "Punkte am Fuß",
    "Antike Shu-Transportpunkte",
    "Yuan-Quellpunkte",
    "Luo-Passagepunkte",
    "Xi-Spaltpunkte",
    "Mu-Alarmpunkte",
    "Rücken-Shu-Punkte",
    "Meisterpunkte",
    "Fenster-des-Himmels-Punkte",
};

// Twelve chapter titles for the ready-made preparations book, phrased by complaint or organ rather
// than by the remedy's action.
constexpr const char* kFertigChapters[] = {
    "Bei Erkältung und Fieber",
    "Für Husten und Atemwege",
    "Für Magen und Verdauung",
    "Zur Stärkung von Qi und Blut",
    "Für Nieren und Knochen",
    "Zur Beruhigung und für den Schlaf",
    "Bei Schmerzen des Bewegungsapparats",
    "Für die Frauenheilkunde",
    "Für Haut und Augen",
    "Für Kreislauf und Herz",
    "Zum Ausleiten von Feuchtigkeit",
    "Für Leber und Galle",
};

// Eight group titles for the same book, naming kinds of product. Some overlap in meaning with the
// German entries of kPreparationForms, but they are separate strings.
constexpr const char* kFertigGroups[] = {
    "Pillen",    "Granulate",           "Tabletten",         "Kapseln",
    "Tinkturen", "Salben und Pflaster", "Konzentrat-Pillen", "Dekokt-Granulate",
};

} // namespace

// Each accessor converts its array to a span implicitly, carrying the element count fixed at
// compile time. An array with an empty initializer does not compile, so every span returned here
// has at least one element, and a caller that takes an index modulo size() never divides by zero.
std::span<const Genus> Genera()
{
    return kGenera;
}
std::span<const PlantPart> PlantParts()
{
    return kPlantParts;
}
std::span<const Form> FormulaForms()
{
    return kFormulaForms;
}
std::span<const Form> PreparationForms()
{
    return kPreparationForms;
}
std::span<const Channel> Channels()
{
    return kChannels;
}
std::span<const Point> Points()
{
    return kPoints;
}
// The element type const char* const keeps both the pointers and the characters read-only. Callers
// get null-terminated C strings that live for the whole program, and may keep them without
// copying.
std::span<const char* const> Syllables()
{
    return kSyllables;
}
std::span<const char* const> Hanzi()
{
    return kHanzi;
}
std::span<const char* const> Actions()
{
    return kActions;
}
std::span<const char* const> Purposes()
{
    return kPurposes;
}
std::span<const char* const> Colours()
{
    return kColours;
}
std::span<const char* const> ArzneiChapters()
{
    return kArzneiChapters;
}
std::span<const char* const> ArzneiGroups()
{
    return kArzneiGroups;
}
std::span<const char* const> RezepturChapters()
{
    return kRezepturChapters;
}
std::span<const char* const> RezepturGroups()
{
    return kRezepturGroups;
}
std::span<const char* const> AkupunkturGroups()
{
    return kAkupunkturGroups;
}
std::span<const char* const> FertigChapters()
{
    return kFertigChapters;
}
std::span<const char* const> FertigGroups()
{
    return kFertigGroups;
}

} // namespace Generate::Words
