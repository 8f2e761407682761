/*
 * Checks TextSearch against Qt's own string functions, which serve as the reference: ToLower must
 * give exactly what QString::toLower gives, and Contains must agree with QString::contains.
 * Table-driven cases cover named edge cases, one test sweeps every UTF-16 unit, and seeded random
 * texts probe mixtures the tables miss. Each test compares results directly, so any difference in
 * length, surrogate handling or case mapping fails it.
 */
#include "TextSearch.h"

#include <QRandomGenerator>
#include <QTest>

class TextSearchTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void toLowerAsQt_data();
    void toLowerAsQt();
    void toLowerAsQtForEveryUnit();
    void toLowerAsQtOnRandomTexts();
    void containsAsQt_data();
    void containsAsQt();
    void containsAsQtOnRandomTexts();
};

void TextSearchTest::toLowerAsQt_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("ASCII lower") << QStringLiteral("lunge magen 12-3");
    QTest::newRow("ASCII mixed") << QStringLiteral("Lungen-Meridian MAGEN @[`{");
    QTest::newRow("ASCII control characters") << QStringLiteral("A\tB\nC\x7f");
    QTest::newRow("umlauts") << QStringLiteral("ÜBELKEIT Äußeres Öl");
    QTest::newRow("Pinyin tone marks") << QStringLiteral("FÈI Fèi XĪN Nǚ LǙ");
    QTest::newRow("capital I with dot") << QStringLiteral("İSTANBUL İ");
    QTest::newRow("capital sharp s") << QStringLiteral("STRAẞE ẞ");
    QTest::newRow("Chinese") << QStringLiteral("肺经 Lunge");
    QTest::newRow("surrogate pairs") << QStringLiteral("𐐀𐐨 Deseret A");
    QTest::newRow("ASCII then umlaut at the end") << QStringLiteral("ABCDEFGH Ü");
}

void TextSearchTest::toLowerAsQt()
{
    QFETCH(QString, text);
    QCOMPARE(TextSearch::ToLower(text), text.toLower());
}

void TextSearchTest::toLowerAsQtForEveryUnit()
{
    // Each UTF-16 unit between others, so that a unit that changes and one that does not both
    // meet the copying of what came before.
    for (char32_t unit = 0; unit <= 0xFFFF; ++unit) {
        const QString text = QStringLiteral("Ab") + QChar(char16_t(unit)) + QStringLiteral("Zü");
        // A plain comparison with QFAIL, rather than QCOMPARE, lets the failure name the unit in
        // four-digit hex (for example U+00c4) among 65536 iterations.
        if (TextSearch::ToLower(text) != text.toLower())
            QFAIL(qPrintable(QStringLiteral("U+%1").arg(quint32(unit), 4, 16, QLatin1Char('0'))));
    }
}

// Texts mixing letters that change, letters that grow (U+0130), capital sigma (which a
// context-aware lower-casing would treat apart at a word's end), surrogate pairs and halves.
void TextSearchTest::toLowerAsQtOnRandomTexts()
{
    // Indexing the pool picks single UTF-16 units, so the two-unit characters also get split and
    // their halves land alone or in reversed order, next to a NUL unit.
    const QString pool = QStringLiteral("aZ Ä\u0130ßẞΣσΑ肺İ-") + QStringLiteral("𐐀𐐨") + QChar(u'\xD801') +
                         QChar(u'\xDC28') + QChar(u'\0');
    // A fixed seed makes every round repeatable, so a failing text can be reproduced.
    QRandomGenerator random(4711);
    for (int round = 0; round < 20000; ++round) {
        QString text;
        // The upper bound is exclusive, so lengths run from 0 to 23 and empty texts occur.
        const int length = random.bounded(0, 24);
        for (int i = 0; i < length; ++i)
            text += pool[random.bounded(int(pool.size()))];
        QCOMPARE(TextSearch::ToLower(text), text.toLower());
    }
}

void TextSearchTest::containsAsQt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("word");
    QTest::newRow("empty word") << QStringLiteral("lunge") << QString();
    QTest::newRow("empty word, empty text") << QString() << QString();
    QTest::newRow("empty text") << QString() << QStringLiteral("a");
    QTest::newRow("whole text") << QStringLiteral("lunge") << QStringLiteral("lunge");
    QTest::newRow("word longer than the text") << QStringLiteral("lung") << QStringLiteral("lunge");
    QTest::newRow("at the start") << QStringLiteral("lungen-meridian") << QStringLiteral("lunge");
    QTest::newRow("at the end") << QStringLiteral("lungen-meridian") << QStringLiteral("dian");
    QTest::newRow("one unit") << QStringLiteral("abc") << QStringLiteral("c");
    QTest::newRow("one unit missing") << QStringLiteral("abc") << QStringLiteral("d");
    // The first candidate at index 0 fails on its third unit; the match starts at index 1.
    QTest::newRow("overlapping candidates") << QStringLiteral("aaab") << QStringLiteral("aab");
    // The partial match "ababa" at index 0 fails on "c"; the real match starts at index 2, inside
    // that partial match.
    QTest::newRow("repeated pattern") << QStringLiteral("abababac") << QStringLiteral("ababac");
    QTest::newRow("repeated pattern missing") << QStringLiteral("abababab") << QStringLiteral("ababac");
    QTest::newRow("first and last unit but not between")
        << QStringLiteral("axxb ayyb") << QStringLiteral("azzb");
    QTest::newRow("candidate cut off at the end") << QStringLiteral("xxlun") << QStringLiteral("lunge");
    QTest::newRow("umlaut") << QStringLiteral("übelkeit") << QStringLiteral("belk");
    QTest::newRow("tone mark differs") << QStringLiteral("fei") << QStringLiteral("fèi");
    QTest::newRow("surrogate pair") << QStringLiteral("a𐐨b") << QStringLiteral("𐐨b");
    QTest::newRow("high surrogate alone") << QStringLiteral("a𐐨b") << QString(QChar(u'\xD801'));
    QTest::newRow("low surrogate alone") << QStringLiteral("a𐐨b") << QString(QChar(u'\xDC28'));
    QTest::newRow("other pair, same high surrogate") << QStringLiteral("a𐐨b") << QStringLiteral("𐐀");
    // The word starts at index 600, well past any short fixed window.
    QTest::newRow("long text") << QString(600, u'x') + QStringLiteral("yunmen") << QStringLiteral("yunmen");
    QTest::newRow("long text, near miss")
        << QString(600, u'y') + QStringLiteral("yunme") << QStringLiteral("yunmen");
}

void TextSearchTest::containsAsQt()
{
    QFETCH(QString, text);
    QFETCH(QString, word);
    // An empty word counts as found in any text, even an empty one, so the expectation does not
    // depend on how QString::contains treats an empty needle.
    QCOMPARE(TextSearch::Contains(text, word), word.isEmpty() || text.contains(word));
}

// Small alphabets make many partial matches and repetitions.
void TextSearchTest::containsAsQtOnRandomTexts()
{
    QRandomGenerator random(77);
    const QString alphabet = QStringLiteral("ab\xE4") + QStringLiteral("𐐨");
    const auto randomText = [&](int maxLength) {
        QString text;
        // The bound is maxLength + 1, so lengths run from 0 to maxLength inclusive and both empty
        // texts and empty words come up.
        for (int n = random.bounded(maxLength + 1); n > 0; --n)
            text.append(alphabet[random.bounded(int(alphabet.size()))]);
        return text;
    };
    // Words are at most 6 units long and texts at most 40, so many words are longer than the text
    // and many repeat its pieces.
    for (int round = 0; round < 20000; ++round) {
        const QString text = randomText(40);
        const QString word = randomText(6);
        QVERIFY2(TextSearch::Contains(text, word) == (word.isEmpty() || text.contains(word)),
                 qPrintable(QStringLiteral("\"%1\" in \"%2\"").arg(word, text)));
    }
}

QTEST_MAIN(TextSearchTest)
#include "tst_textsearch.moc"
