/*
 * Tests the toolbar as a user meets it. A real window shows it, QTest sends presses, releases and
 * pointer moves, and hand-built enter and leave events stand for the pointer crossing its edge.
 * Results are read from the state accessors, from the BookChanged signal and from grabbed pixels,
 * which are compared with colours worked out here by blending the same tints over orange. Each
 * test builds a fresh toolbar through MakeToolbar after init has parked the pointer, and the
 * expectations assume four buttons of 100 by 60 pixels from the left edge.
 */
#include "TcmToolbar.h"

#include "ToolbarImages.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <climits>
#include <memory>

using GlobalModule::Book;

namespace {

// The control's ground colour; every other expected colour is derived from it.
const QColor Orange(255, 128, 0);
// Alphas of 85 and 136 out of 255 give the top colour a weight of one third and about 0.53 in
// Over.
const QColor HoverTint(192, 192, 192, 85);
const QColor PressedTint(128, 128, 128, 85);
const QColor ActiveTint(128, 128, 128, 136);

// Books left to right, as the buttons show them.
const QList<Book> ButtonBooks{Book::Arzneimittel, Book::Rezepturen, Book::Fertigarzneien, Book::Akupunktur};

// Blends a translucent colour over an opaque one channel by channel. ActiveTint over Orange gives
// 128 × 0.533 + 255 × 0.467 ≈ 187 red, 128 green and about 68 blue.
QColor Over(const QColor& top, const QColor& below)
{
    const qreal a = top.alphaF();
    auto mix = [a](int t, int b) { return qRound(t * a + b * (1 - a)); };
    return QColor(mix(top.red(), below.red()), mix(top.green(), below.green()),
                  mix(top.blue(), below.blue()));
}

// What a button's plain ground should look like, given which boxes lie on it.
QColor ButtonGround(bool active, const QColor* pointerTint)
{
    // The expected colour puts the active box down first and lays the pointer tint over it.
    QColor colour = active ? Over(ActiveTint, Orange) : Orange;
    return pointerTint ? Over(*pointerTint, colour) : colour;
}

// Two steps of slack per channel absorb rounding in the blends; alpha is not compared.
bool Near(const QColor& actual, const QColor& expected)
{
    return qAbs(actual.red() - expected.red()) <= 2 && qAbs(actual.green() - expected.green()) <= 2 &&
           qAbs(actual.blue() - expected.blue()) <= 2;
}

QString Describe(const QColor& colour)
{
    return QStringLiteral("(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

// Wrapped in do-while so that it stands as one statement. QVERIFY2 returns from the calling test
// on failure, so the macro fits only void test functions; its message names the point and both
// colours.
#define COMPARE_COLOUR(image, point, expected)                                                               \
    do {                                                                                                     \
        const QColor actual_ = (image).pixelColor(point);                                                    \
        QVERIFY2(Near(actual_, expected), qPrintable(QStringLiteral("at (%1, %2): %3, expected %4")          \
                                                         .arg((point).x())                                   \
                                                         .arg((point).y())                                   \
                                                         .arg(Describe(actual_), Describe(expected))));      \
    } while (false)

// A spot in each button that neither picture nor caption covers.
QPoint Ground(int button)
{
    // Eight pixels in from the left of each 100-pixel button and 20 down, so button 2 gives (208,
    // 20).
    return QPoint(button * 100 + 8, 20);
}

QImage Grab(QWidget& widget)
{
    // Converting to RGB32 drops alpha, so pixelColor returns the opaque colours the blends
    // predict.
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void SendEnter(QWidget& widget, QPoint at)
{
    // The local, window and global positions are all derived from at, as the window system would
    // give them.
    QEnterEvent enter(at, widget.mapTo(widget.window(), at), widget.mapToGlobal(at));
    QApplication::sendEvent(&widget, &enter);
}

void SendLeave(QWidget& widget)
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&widget, &leave);
}

// Counts the paint events that reach one widget; the filter returns false, so the widget still
// paints.
class PaintCounter final : public QObject
{
public:
    explicit PaintCounter(QWidget* target) : m_target(target) { target->installEventFilter(this); }
    // Public so that a test can read it and reset it to 0 before the step it measures.
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_target && event->type() == QEvent::Paint)
            ++paints;
        return false;
    }

private:
    QWidget* m_target;
};

} // namespace

class TcmToolbarTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void opensOnceWithItsTintsAndTheFirstBook();
    void clickPicksTheBookByXAlone_data();
    void clickPicksTheBookByXAlone();
    void releaseRepaintsBeforeItReports();
    void pressedBoxStaysWhileTheReleasePicks();
    void tracksThePointerUntilItLeaves();
    void startsWithTheFirstButtonMarked();
    void pointerBoxFollowsThePointer_data();
    void pointerBoxFollowsThePointer();
    void noPointerBoxWithoutThePointer_data();
    void noPointerBoxWithoutThePointer();
    void largerControlIsOrangeBeyondTheButtons();
    void picturesAndCaptionsSitInTheirButtons();
    void settingTheBookNeitherRepaintsNorReports();
    void takesNoFocus();

private:
    TcmToolbar& MakeToolbar(QSize size = QSize(400, 60));
    bool MoveTo(QPoint at);

    // Owned by the test object, so cleanup can destroy it between tests.
    std::unique_ptr<TcmToolbar> m_toolbar;
};

TcmToolbar& TcmToolbarTest::MakeToolbar(QSize size)
{
    // Replaces any earlier toolbar; the returned reference stays valid until cleanup.
    m_toolbar = std::make_unique<TcmToolbar>();
    m_toolbar->resize(size);
    m_toolbar->show();
    // qFatal rather than QVERIFY, because QVERIFY can only return from a void function and this
    // one returns a reference.
    if (!QTest::qWaitForWindowExposed(m_toolbar.get()))
        qFatal("toolbar window not exposed");
    // Lets the events queued by showing run before the test begins its own steps.
    QCoreApplication::processEvents();
    return *m_toolbar;
}

// A real pointer move, as the window system delivers it; false when it did not arrive.
bool TcmToolbarTest::MoveTo(QPoint at)
{
    QTest::mouseMove(m_toolbar.get(), at);
    // A move counts as delivered only when the toolbar recorded exactly these coordinates; callers
    // wrap the call in QVERIFY.
    return m_toolbar->CurrentMouseX() == at.x() && m_toolbar->CurrentMouseY() == at.y();
}

void TcmToolbarTest::init()
{
    // Park the pointer away from where the control appears, so that no window-system enter
    // arrives unasked, and so that the first move is not dropped as a move to where the
    // pointer already is.
    QCursor::setPos(-100, -100);
    // Delivers the cursor move before the test creates its window.
    QCoreApplication::processEvents();
}

void TcmToolbarTest::cleanup()
{
    // Destroying the toolbar here keeps a window from one test out of the next.
    m_toolbar.reset();
}

void TcmToolbarTest::opensOnceWithItsTintsAndTheFirstBook()
{
    QWidget window;
    auto* toolbar = new TcmToolbar(&window);
    toolbar->setGeometry(0, 0, 400, 60);
    // Before the first show the state is Normal, the pointer unknown (-1) and all three tints
    // zero.
    QCOMPARE(toolbar->CurrentState(), TcmToolbar::State::Normal);
    QCOMPARE(toolbar->CurrentMouseX(), -1);
    QCOMPARE(toolbar->CurrentMouseY(), -1);
    QCOMPARE(toolbar->HoverColor(), 0u);
    QCOMPARE(toolbar->PressedColor(), 0u);
    QCOMPARE(toolbar->ActiveColor(), 0u);

    // Setting Fertigarzneien before showing proves that the first show resets the book to
    // Arzneimittel.
    toolbar->SetCurrentBook(Book::Fertigarzneien);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The top bytes 0xAA and 0x77 are 255 minus the alphas 85 and 136 that the pixel tests blend
    // with; the colour bytes match the tints' 0xC0 and 0x80.
    QCOMPARE(toolbar->HoverColor(), 0xAAC0C0C0u);
    QCOMPARE(toolbar->PressedColor(), 0xAA808080u);
    QCOMPARE(toolbar->ActiveColor(), 0x77808080u);
    QCOMPARE(toolbar->CurrentBook(), Book::Arzneimittel);
    QCOMPARE(toolbar->CurrentMouseX(), -1);

    // Showing the window again is no second opening.
    toolbar->SetCurrentBook(Book::Rezepturen);
    window.hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(toolbar->CurrentBook(), Book::Rezepturen);
}

void TcmToolbarTest::clickPicksTheBookByXAlone_data()
{
    // Each row presses in the middle of before's button and releases at release. The rows show
    // that the book follows x alone, with a boundary at every multiple of 100.
    QTest::addColumn<Book>("before");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<Book>("after");

    // Where a release keeps the book, the book before differs from both neighbours' books.
    QTest::newRow("x 0 keeps") << Book::Akupunktur << QPoint(0, 30) << Book::Akupunktur;
    QTest::newRow("x -5 keeps") << Book::Rezepturen << QPoint(-5, 30) << Book::Rezepturen;
    QTest::newRow("x 1") << Book::Akupunktur << QPoint(1, 30) << Book::Arzneimittel;
    QTest::newRow("x 50, same book") << Book::Arzneimittel << QPoint(50, 30) << Book::Arzneimittel;
    QTest::newRow("x 99") << Book::Rezepturen << QPoint(99, 30) << Book::Arzneimittel;
    // A release at an exact multiple of 100, or at x 0 and below, falls between buttons and keeps
    // the book; x 101 to 199 is the second button.
    QTest::newRow("x 100 keeps") << Book::Fertigarzneien << QPoint(100, 30) << Book::Fertigarzneien;
    QTest::newRow("x 101") << Book::Arzneimittel << QPoint(101, 30) << Book::Rezepturen;
    QTest::newRow("x 199") << Book::Fertigarzneien << QPoint(199, 30) << Book::Rezepturen;
    QTest::newRow("x 200 keeps") << Book::Akupunktur << QPoint(200, 30) << Book::Akupunktur;
    QTest::newRow("x 201") << Book::Rezepturen << QPoint(201, 30) << Book::Fertigarzneien;
    QTest::newRow("x 299") << Book::Akupunktur << QPoint(299, 30) << Book::Fertigarzneien;
    QTest::newRow("x 300 keeps") << Book::Arzneimittel << QPoint(300, 30) << Book::Arzneimittel;
    QTest::newRow("x 301") << Book::Fertigarzneien << QPoint(301, 30) << Book::Akupunktur;
    QTest::newRow("x 399") << Book::Arzneimittel << QPoint(399, 30) << Book::Akupunktur;
    // Beyond x 400 the last button is picked, and y never matters, even outside the control.
    QTest::newRow("x 450, past the right edge") << Book::Rezepturen << QPoint(450, 30) << Book::Akupunktur;
    QTest::newRow("above the control") << Book::Arzneimittel << QPoint(150, -20) << Book::Rezepturen;
    QTest::newRow("below the control") << Book::Akupunktur << QPoint(250, 95) << Book::Fertigarzneien;
    QTest::newRow("below, at x 300 keeps") << Book::Rezepturen << QPoint(300, 80) << Book::Rezepturen;
}

void TcmToolbarTest::clickPicksTheBookByXAlone()
{
    QFETCH(Book, before);
    QFETCH(QPoint, release);
    QFETCH(Book, after);

    TcmToolbar& toolbar = MakeToolbar();
    toolbar.SetCurrentBook(before);
    QSignalSpy spy(&toolbar, &TcmToolbar::BookChanged);

    // Pressing at 100 × index + 50 centres the press on the current book's button, and the press
    // alone reports nothing.
    const QPoint press(100 * ButtonBooks.indexOf(before) + 50, 30);
    QTest::mousePress(&toolbar, Qt::LeftButton, {}, press);
    QCOMPARE(spy.count(), 0);
    QTest::mouseRelease(&toolbar, Qt::LeftButton, {}, release);

    QCOMPARE(toolbar.CurrentBook(), after);
    // The release leaves the state Hover, and BookChanged is emitted exactly once even when the
    // book stays the same.
    QCOMPARE(toolbar.CurrentState(), TcmToolbar::State::Hover);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<Book>(), after);
}

void TcmToolbarTest::releaseRepaintsBeforeItReports()
{
    TcmToolbar& toolbar = MakeToolbar();
    PaintCounter counter(&toolbar);
    int paintsWhenReported = -1;
    Book bookWhenReported = Book::Arzneimittel;
    TcmToolbar::State stateWhenReported = TcmToolbar::State::Normal;
    connect(&toolbar, &TcmToolbar::BookChanged, this, [&] {
        paintsWhenReported = counter.paints;
        bookWhenReported = toolbar.CurrentBook();
        stateWhenReported = toolbar.CurrentState();
    });

    // Press and release at x 250, on the third button; the counter is reset after the press, so
    // only the paints caused by the release count.
    QTest::mousePress(&toolbar, Qt::LeftButton, {}, QPoint(250, 30));
    counter.paints = 0;
    QTest::mouseRelease(&toolbar, Qt::LeftButton, {}, QPoint(250, 30));

    // The slot saw at least one paint, the new book and Hover, so the release repaints and updates
    // its state before it emits.
    QVERIFY(paintsWhenReported > 0);
    QCOMPARE(bookWhenReported, Book::Fertigarzneien);
    QCOMPARE(stateWhenReported, TcmToolbar::State::Hover);
}

void TcmToolbarTest::pressedBoxStaysWhileTheReleasePicks()
{
    TcmToolbar& toolbar = MakeToolbar();
    QSignalSpy spy(&toolbar, &TcmToolbar::BookChanged);
    // An enter followed by a real move puts the pointer box on the second button, at x 150.
    SendEnter(toolbar, QPoint(150, 30));
    QVERIFY(MoveTo(QPoint(150, 30)));

    QTest::mousePress(&toolbar, Qt::LeftButton, {}, QPoint(150, 30));
    // If a check below fails and returns early, the guard still releases the pressed button.
    auto release = qScopeGuard([&] { QTest::mouseRelease(&toolbar, Qt::LeftButton, {}, QPoint(350, 30)); });
    QCOMPARE(toolbar.CurrentState(), TcmToolbar::State::Pressed);

    // Dragging to the fourth button: not tracked.
    QTest::mouseMove(&toolbar, QPoint(350, 30));
    // Moves are not recorded while the button is down, so the pointer box stays on the second
    // button in the pressed tint and the fourth button stays plain orange.
    QCOMPARE(toolbar.CurrentMouseX(), 150);
    QCOMPARE(toolbar.CurrentMouseY(), 30);
    const QImage during = Grab(toolbar);
    COMPARE_COLOUR(during, Ground(0), ButtonGround(true, nullptr));
    COMPARE_COLOUR(during, Ground(1), ButtonGround(false, &PressedTint));
    COMPARE_COLOUR(during, Ground(3), Orange);
    QCOMPARE(spy.count(), 0);

    release.dismiss();
    QTest::mouseRelease(&toolbar, Qt::LeftButton, {}, QPoint(350, 30));
    // The release at x 350 picks the fourth button by its own x, although the pressed box stood on
    // the second.
    QCOMPARE(toolbar.CurrentBook(), Book::Akupunktur);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<Book>(), Book::Akupunktur);

    // After the release the pointer box is a hover box again, still where the last move left it.
    const QImage after = Grab(toolbar);
    // Arzneimittel has lost its active box to Akupunktur, and button 1 now shows the hover tint.
    COMPARE_COLOUR(after, Ground(0), Orange);
    COMPARE_COLOUR(after, Ground(1), ButtonGround(false, &HoverTint));
    COMPARE_COLOUR(after, Ground(3), ButtonGround(true, nullptr));
}

void TcmToolbarTest::tracksThePointerUntilItLeaves()
{
    TcmToolbar& toolbar = MakeToolbar();
    // An enter alone sets Hover but records no coordinates; only moves record them.
    SendEnter(toolbar, QPoint(20, 10));
    QCOMPARE(toolbar.CurrentState(), TcmToolbar::State::Hover);
    QCOMPARE(toolbar.CurrentMouseX(), -1);

    QVERIFY(MoveTo(QPoint(120, 44)));
    QVERIFY(MoveTo(QPoint(310, 7)));
    QCOMPARE(toolbar.CurrentState(), TcmToolbar::State::Hover);

    QTest::mousePress(&toolbar, Qt::LeftButton, {}, QPoint(310, 7));
    QCOMPARE(toolbar.CurrentState(), TcmToolbar::State::Pressed);
    QTest::mouseRelease(&toolbar, Qt::LeftButton, {}, QPoint(310, 7));
    QCOMPARE(toolbar.CurrentState(), TcmToolbar::State::Hover);

    // Leaving forgets the pointer but keeps the book picked at x 310.
    SendLeave(toolbar);
    QCOMPARE(toolbar.CurrentState(), TcmToolbar::State::Normal);
    QCOMPARE(toolbar.CurrentMouseX(), -1);
    QCOMPARE(toolbar.CurrentMouseY(), -1);
    QCOMPARE(toolbar.CurrentBook(), Book::Akupunktur);
}

void TcmToolbarTest::startsWithTheFirstButtonMarked()
{
    TcmToolbar& toolbar = MakeToolbar();
    // Arzneimittel, the first button, is active after the first show, so its ground is ActiveTint
    // over Orange, about (187, 128, 68).
    const QImage image = Grab(toolbar);
    const QColor active = ButtonGround(true, nullptr);

    COMPARE_COLOUR(image, Ground(0), active);
    for (int button = 1; button < 4; ++button)
        COMPARE_COLOUR(image, Ground(button), Orange);

    // The box spans exactly the first button, with rounded corners.
    COMPARE_COLOUR(image, QPoint(99, 30), active);
    COMPARE_COLOUR(image, QPoint(100, 30), Orange);
    // The four corner pixels stay orange because the box's corners are rounded, while the points
    // five pixels along each edge already lie inside it.
    for (const QPoint corner : {QPoint(0, 0), QPoint(99, 0), QPoint(0, 59), QPoint(99, 59)})
        COMPARE_COLOUR(image, corner, Orange);
    for (const QPoint edge : {QPoint(5, 0), QPoint(0, 5), QPoint(94, 59), QPoint(99, 54)})
        COMPARE_COLOUR(image, edge, active);
}

void TcmToolbarTest::pointerBoxFollowsThePointer_data()
{
    QTest::addColumn<Book>("book");
    QTest::addColumn<int>("pointerX"); // -1: entered, not yet moved
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<int>("boxButton");

    // boxButton is where the pointer box should be. x 0 to 100 fall on the first button and 101 to
    // 200 on the second, and so on, so a pointer at x 100 belongs to the first button.
    QTest::newRow("entered, no move yet") << Book::Akupunktur << -1 << false << 0;
    QTest::newRow("x 0: initial place") << Book::Akupunktur << 0 << false << 0;
    QTest::newRow("x 1") << Book::Akupunktur << 1 << false << 0;
    QTest::newRow("x 100") << Book::Akupunktur << 100 << false << 0;
    QTest::newRow("x 101") << Book::Akupunktur << 101 << false << 1;
    QTest::newRow("x 200") << Book::Akupunktur << 200 << false << 1;
    QTest::newRow("x 201") << Book::Akupunktur << 201 << false << 2;
    QTest::newRow("x 300") << Book::Akupunktur << 300 << false << 2;
    QTest::newRow("x 301, on the current book") << Book::Akupunktur << 301 << false << 3;
    QTest::newRow("x 399, on the current book") << Book::Akupunktur << 399 << false << 3;
    QTest::newRow("hover on the current book") << Book::Arzneimittel << 50 << false << 0;
    // Pressed rows expect the pressed tint at the same box position; on the current book the tint
    // lies over the active box.
    QTest::newRow("pressed on the current book") << Book::Arzneimittel << 50 << true << 0;
    QTest::newRow("pressed elsewhere") << Book::Arzneimittel << 250 << true << 2;
    QTest::newRow("pressed at x 200") << Book::Rezepturen << 200 << true << 1;
}

void TcmToolbarTest::pointerBoxFollowsThePointer()
{
    QFETCH(Book, book);
    QFETCH(int, pointerX);
    QFETCH(bool, pressed);
    QFETCH(int, boxButton);

    TcmToolbar& toolbar = MakeToolbar();
    toolbar.SetCurrentBook(book);
    // With pointerX -1 the enter comes at x 0 and no move follows; qMax keeps the enter point
    // inside the control.
    SendEnter(toolbar, QPoint(qMax(pointerX, 0), 30));
    if (pointerX >= 0)
        QVERIFY(MoveTo(QPoint(pointerX, 30)));
    if (pressed)
        QTest::mousePress(&toolbar, Qt::LeftButton, {}, QPoint(pointerX, 30));
    auto release = qScopeGuard([&] {
        if (pressed)
            QTest::mouseRelease(&toolbar, Qt::LeftButton, {}, QPoint(pointerX, 30));
    });

    const QImage image = Grab(toolbar);
    const QColor& tint = pressed ? PressedTint : HoverTint;
    const int activeButton = int(ButtonBooks.indexOf(book));
    // Every button is checked: the active box only on the current book's button, the tint only on
    // boxButton, and both where the two coincide.
    for (int button = 0; button < 4; ++button) {
        const QColor expected = ButtonGround(button == activeButton, button == boxButton ? &tint : nullptr);
        COMPARE_COLOUR(image, Ground(button), expected);
    }
}

void TcmToolbarTest::noPointerBoxWithoutThePointer_data()
{
    QTest::addColumn<bool>("left");
    QTest::newRow("moved without entering") << false;
    QTest::newRow("entered, moved and left") << true;
}

void TcmToolbarTest::noPointerBoxWithoutThePointer()
{
    QFETCH(bool, left);
    TcmToolbar& toolbar = MakeToolbar();
    toolbar.SetCurrentBook(Book::Fertigarzneien);

    if (left) {
        SendEnter(toolbar, QPoint(150, 30));
        QVERIFY(MoveTo(QPoint(150, 30)));
        SendLeave(toolbar);
    } else {
        // Delivered straight to the control, so no enter comes with it.
        QMouseEvent move(QEvent::MouseMove, QPointF(150, 30), toolbar.mapToGlobal(QPointF(150, 30)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&toolbar, &move);
        QCOMPARE(toolbar.CurrentMouseX(), 150);
    }
    // Either way the state is Normal, and only the active box on the third button, Fertigarzneien,
    // is painted, even where a move was recorded at x 150.
    QCOMPARE(toolbar.CurrentState(), TcmToolbar::State::Normal);

    const QImage image = Grab(toolbar);
    COMPARE_COLOUR(image, Ground(0), Orange);
    COMPARE_COLOUR(image, Ground(1), Orange);
    COMPARE_COLOUR(image, Ground(2), ButtonGround(true, nullptr));
    COMPARE_COLOUR(image, Ground(3), Orange);
}

void TcmToolbarTest::largerControlIsOrangeBeyondTheButtons()
{
    // A 530 by 95 control with the pointer at x 450, past the last button.
    TcmToolbar& toolbar = MakeToolbar(QSize(530, 95));
    SendEnter(toolbar, QPoint(450, 30));
    QVERIFY(MoveTo(QPoint(450, 30)));

    const QImage image = Grab(toolbar);
    QCOMPARE(image.size(), QSize(530, 95));
    // Every pixel outside the 400 by 60 strip of buttons must be orange; the only hover tint is
    // inside the strip.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (x < 400 && y < 60)
                continue;
            if (!Near(image.pixelColor(x, y), Orange))
                QFAIL(qPrintable(QStringLiteral("not orange at (%1, %2)").arg(x).arg(y)));
        }
    }
    COMPARE_COLOUR(image, Ground(0), ButtonGround(true, nullptr));
    // A pointer beyond x 400 puts the hover box on the fourth button, right up to its last column
    // at x 399.
    COMPARE_COLOUR(image, Ground(3), ButtonGround(false, &HoverTint));
    COMPARE_COLOUR(image, QPoint(399, 30), ButtonGround(false, &HoverTint));
}

void TcmToolbarTest::picturesAndCaptionsSitInTheirButtons()
{
    TcmToolbar& toolbar = MakeToolbar();
    const QImage image = Grab(toolbar);
    const QList<QPixmap> pictures{GlobalModule::ArzneimittelImage(), GlobalModule::RezepturenImage(),
                                  GlobalModule::FertigarzneienImage(), GlobalModule::AkupunkturImage()};

    for (int button = 0; button < 4; ++button) {
        const int left = 100 * button;
        const QColor ground = ButtonGround(button == 0, nullptr);

        // The picture at natural size with its corner at (left + 34, 5), on the button's ground,
        // compared with a margin around it that the boxes' corners do not reach.
        const QRect area(left + 24, 1, 52, 37);
        // The expected image paints the same pixmap over the plain ground, which is the active
        // colour for the first button only.
        QImage expected(area.size(), QImage::Format_RGB32);
        expected.fill(ground);
        {
            QPainter painter(&expected);
            painter.drawPixmap(QPointF(10, 4), pictures[button]);
        }
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                const QColor want = expected.pixelColor(x, y);
                const QColor got = image.pixelColor(area.x() + x, area.y() + y);
                if (!Near(got, want))
                    QFAIL(qPrintable(QStringLiteral("button %1 at (%2, %3): %4, expected %5")
                                         .arg(button)
                                         .arg(area.x() + x)
                                         .arg(area.y() + y)
                                         .arg(Describe(got), Describe(want))));
            }
        }

        // The caption's ink below the picture: centred on the button, and its capital initial
        // standing on y = 50, so that its last row of ink is the one just above.
        auto isInk = [&image](int x, int y) { return image.pixelColor(x, y).blue() > 160; };
        // Ink is any pixel whose blue is above 160; the grounds here have blue 0 (orange) or about
        // 68 (active), so they never count.
        int inkLeft = INT_MAX;
        int inkRight = -1;
        // Rows 38 to 59 and columns left + 1 to left + 98 hold the caption, below the picture area
        // and inside the button.
        for (int y = 38; y < 60; ++y) {
            for (int x = left + 1; x < left + 99; ++x) {
                if (isInk(x, y)) {
                    inkLeft = qMin(inkLeft, x);
                    inkRight = qMax(inkRight, x);
                }
            }
        }
        // A caption must span more than 30 pixels, which rules out a few stray pixels.
        QVERIFY2(inkRight > inkLeft + 30, qPrintable(QStringLiteral("button %1: no caption").arg(button)));
        // The centre of the ink columns is (inkLeft + inkRight + 1) / 2; 30 and 69 give 50, the
        // middle of the first button.
        const qreal centre = (inkLeft + inkRight + 1) / 2.0;
        QVERIFY2(qAbs(centre - (left + 50)) <= 2,
                 qPrintable(QStringLiteral("button %1: caption centred at %2").arg(button).arg(centre)));
        // The initial's bottom is the lowest ink row within the first four ink columns.
        int initialBottom = -1;
        for (int y = 38; y < 60; ++y) {
            for (int x = inkLeft; x < inkLeft + 4; ++x) {
                if (isInk(x, y))
                    initialBottom = y;
            }
        }
        QVERIFY2(initialBottom == 49,
                 qPrintable(QStringLiteral("button %1: initial ends at %2").arg(button).arg(initialBottom)));
    }
}

void TcmToolbarTest::settingTheBookNeitherRepaintsNorReports()
{
    TcmToolbar& toolbar = MakeToolbar();
    // Pending paints from showing are flushed before counting, so only the effects of
    // SetCurrentBook are measured.
    QCoreApplication::processEvents();
    PaintCounter counter(&toolbar);
    QSignalSpy spy(&toolbar, &TcmToolbar::BookChanged);

    // Changing the book in code from Arzneimittel to Akupunktur schedules no paint and emits no
    // BookChanged, even after the event loop has run.
    toolbar.SetCurrentBook(Book::Akupunktur);
    QCoreApplication::processEvents();

    QCOMPARE(toolbar.CurrentBook(), Book::Akupunktur);
    QCOMPARE(counter.paints, 0);
    QCOMPARE(spy.count(), 0);
}

void TcmToolbarTest::takesNoFocus()
{
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* field = new QLineEdit(&window);
    auto* toolbar = new TcmToolbar(&window);
    toolbar->setFixedSize(400, 60);
    layout->addWidget(field);
    layout->addWidget(toolbar);
    window.show();
    // The window must be active before focus can be checked.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    QCOMPARE(QApplication::focusWidget(), field);

    // A click at x 150 picks Rezepturen but leaves the focus in the line edit.
    QTest::mouseClick(toolbar, Qt::LeftButton, {}, QPoint(150, 30));
    QCOMPARE(toolbar->CurrentBook(), Book::Rezepturen);
    QCOMPARE(QApplication::focusWidget(), field);

    // Nor does the keyboard reach it.
    QTest::keyClick(field, Qt::Key_Tab);
    QVERIFY(!toolbar->hasFocus());
}

// QTEST_MAIN creates the QApplication that widget tests need and runs every private slot in
// declaration order.
QTEST_MAIN(TcmToolbarTest)
#include "TcmToolbarTest.moc"
