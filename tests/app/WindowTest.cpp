// The main window's layout, menus and search field, with a small library of its own.
#include "App.h"
#include "Books.h"
#include "MainMenuBar.h"
#include "MainWindow.h"
#include "PageView.h"
#include "SearchControl.h"
#include "TcmToolbar.h"
#include "TreeView.h"
#include "WindowSplitter.h"
#include "ZipWriter.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

namespace {

QByteArray book(const char* names)
{
    // One top-level entry per name, ids from 1 in file order.
    QByteArray json = "[";
    int id = 1;
    for (const QByteArray& name : QByteArray(names).split(',')) {
        if (id > 1)
            json += ',';
        json += QStringLiteral(
                    R"({"Docid":%1,"Id":%1,"ParentId":-1,"Reihenfolge":%1.0,"NameDe":"%2","Index":"%2"})")
                    .arg(id)
                    .arg(QString::fromUtf8(name))
                    .toUtf8();
        ++id;
    }
    return json + "]";
}

QRect geometryIn(const QWidget* widget, const QWidget* ancestor)
{
    return QRect(widget->mapTo(ancestor, QPoint(0, 0)), widget->size());
}

} // namespace

class WindowTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void layoutAtInitialSize();
    void layoutFollowsResize();
    void splitterKeepsMinimums();
    void menuTable_data();
    void menuTable();
    void menusInOrder();
    void searchSendsOnlyWhenCommitted();
    void searchShowsFilteredAndWholeBook();
    void editCommandsActOnTheFocusedField();

private:
    std::unique_ptr<MainWindow> m_window;
    QWidget* content() const { return m_window->centralWidget(); }
    template <typename T> T* control(const char* name) const
    {
        auto* widget = m_window->findChild<T*>(QString::fromLatin1(name));
        if (!widget)
            qFatal("control %s missing", name);
        return widget;
    }
};

void WindowTest::initTestCase()
{
    TestSupport::WriteLibrary({{"Arzneimittel.json", book("Ma Huang,Gui Zhi,Ren Shen")},
                               {"Rezepturen.json", book("Gui Zhi Tang")},
                               {"Akupunktur.json", book("Lu 1 Zhongfu")},
                               {"Fertigarzneien.json", book("Xiao Yao Wan")}});
    GlobalModule::Books = std::make_unique<BookRepository>();
}

void WindowTest::init()
{
    m_window = std::make_unique<MainWindow>(new MainMenuBar);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void WindowTest::cleanup()
{
    m_window.reset();
}

void WindowTest::layoutAtInitialSize()
{
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Qivanto Student"));
    QCOMPARE(content()->size(), QSize(1100, 700));
    QCOMPARE(m_window->minimumSize(), QSize(64, 64));
    QCOMPARE(m_window->maximumSize(), QSize(32000, 32000));

    QCOMPARE(geometryIn(control<QWidget>("Rectangle1"), content()), QRect(0, 0, 1100, 63));
    QCOMPARE(geometryIn(control<SearchControl>("SearchControl1"), content()), QRect(20, 20, 291, 22));
    QCOMPARE(geometryIn(control<TcmToolbar>("ButtonCanvas"), content()), QRect(680, 2, 400, 60));
    QCOMPARE(geometryIn(control<TreeView>("TreeView1"), content()), QRect(0, 63, 324, 637));
    QCOMPARE(geometryIn(control<PageView>("PageView"), content()), QRect(337, 63, 763, 637));
    QCOMPARE(control<QWidget>("Rectangle1")->palette().color(QPalette::Window), QColor(0xFF, 0x80, 0x00));

    // The search field and the toolbar sit on the band.
    QCOMPARE(control<SearchControl>("SearchControl1")->parentWidget(), control<QWidget>("Rectangle1"));
    QCOMPARE(control<TcmToolbar>("ButtonCanvas")->parentWidget(), control<QWidget>("Rectangle1"));
    QCOMPARE(control<TcmToolbar>("ButtonCanvas")->focusPolicy(), Qt::NoFocus);
}

void WindowTest::layoutFollowsResize()
{
    const QSize extra = m_window->size() - content()->size();
    m_window->resize(QSize(1400, 900) + extra);
    QTRY_COMPARE(content()->size(), QSize(1400, 900));

    QCOMPARE(geometryIn(control<QWidget>("Rectangle1"), content()), QRect(0, 0, 1400, 63));
    QCOMPARE(geometryIn(control<SearchControl>("SearchControl1"), content()), QRect(20, 20, 291, 22));
    // The toolbar keeps its 20 pixels from the right edge.
    QCOMPARE(geometryIn(control<TcmToolbar>("ButtonCanvas"), content()), QRect(980, 2, 400, 60));
    // The tree keeps its width; the page view takes the rest.
    QCOMPARE(geometryIn(control<TreeView>("TreeView1"), content()), QRect(0, 63, 324, 837));
    QCOMPARE(geometryIn(control<PageView>("PageView"), content()), QRect(337, 63, 1063, 837));

    m_window->resize(QSize(900, 500) + extra);
    QTRY_COMPARE(content()->size(), QSize(900, 500));
    QCOMPARE(control<TreeView>("TreeView1")->width(), 324);
    QCOMPARE(geometryIn(control<TcmToolbar>("ButtonCanvas"), content()).right(), 900 - 20 - 1);
}

void WindowTest::splitterKeepsMinimums()
{
    auto* splitter = control<WindowSplitter>("WindowSplitter1");
    auto* tree = control<TreeView>("TreeView1");
    auto* page = control<PageView>("PageView");
    QCOMPARE(splitter->widget(0), tree);
    QCOMPARE(splitter->widget(1), page);

    // Drag the divider as far as it goes to either side.
    QSplitterHandle* handle = splitter->handle(1);
    const QPoint grip = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, grip);
    QTest::mouseMove(handle, grip - QPoint(2000, 0));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, grip - QPoint(2000, 0));
    QCOMPARE(tree->width(), WindowSplitter::MinimumArea);

    const QPoint left = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, left);
    QTest::mouseMove(handle, left + QPoint(3000, 0));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, left + QPoint(3000, 0));
    QCOMPARE(page->width(), WindowSplitter::MinimumArea);
    QCOMPARE(tree->width() + splitter->handleWidth() + page->width(), content()->width());
}

void WindowTest::menuTable_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("caption"); // "-" for a separator
    QTest::addColumn<QString>("shortcut");

    QTest::newRow("FileQuit") << "FileMenu" << 0 << "&Quit"
                              << "Ctrl+Q";
    QTest::newRow("EditUndo") << "EditMenu" << 0 << "&Undo"
                              << "Ctrl+Z";
    QTest::newRow("EditSeparator1") << "EditMenu" << 1 << "-"
                                    << "";
    QTest::newRow("EditCut") << "EditMenu" << 2 << "Cu&t"
                             << "Ctrl+X";
    QTest::newRow("EditCopy") << "EditMenu" << 3 << "&Copy"
                              << "Ctrl+C";
    QTest::newRow("EditPaste") << "EditMenu" << 4 << "&Paste"
                               << "Ctrl+V";
    QTest::newRow("EditClear") << "EditMenu" << 5 << "&Delete"
                               << "";
    QTest::newRow("EditSeparator2") << "EditMenu" << 6 << "-"
                                    << "";
    QTest::newRow("EditSelectAll") << "EditMenu" << 7 << "Select &All"
                                   << "Ctrl+A";
}

void WindowTest::menuTable()
{
    QFETCH(QString, menu);
    QFETCH(int, position);
    QFETCH(QString, caption);
    QFETCH(QString, shortcut);

    auto* bar = qobject_cast<MainMenuBar*>(m_window->menuBar());
    QVERIFY(bar);
    auto* owner = bar->findChild<QMenu*>(menu);
    QVERIFY(owner);
    const QList<QAction*> actions = owner->actions();
    QVERIFY(position < actions.size());
    QAction* action = actions.at(position);
    QCOMPARE(action->objectName(), QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(action->isSeparator(), caption == "-");
    if (caption != "-")
        QCOMPARE(action->text(), caption);
    QCOMPARE(action->shortcut(), QKeySequence(shortcut));
    QVERIFY(action->isVisible());
}

void WindowTest::menusInOrder()
{
    auto* bar = qobject_cast<MainMenuBar*>(m_window->menuBar());
    const QList<QAction*> menus = bar->actions();
    QCOMPARE(menus.size(), 2);
    QCOMPARE(menus.at(0)->menu()->objectName(), QStringLiteral("FileMenu"));
    QCOMPARE(menus.at(0)->text(), QStringLiteral("&File"));
    QCOMPARE(menus.at(1)->menu()->objectName(), QStringLiteral("EditMenu"));
    QCOMPARE(menus.at(1)->text(), QStringLiteral("&Edit"));
    QCOMPARE(menus.at(0)->menu()->actions().size(), 1);
    QCOMPARE(menus.at(1)->menu()->actions().size(), 8);
    QCOMPARE(bar->Item(QStringLiteral("FileQuit"))->menuRole(), QAction::QuitRole);
}

void WindowTest::searchSendsOnlyWhenCommitted()
{
    auto* field = control<SearchControl>("SearchControl1");
    QSignalSpy spy(field, &SearchControl::Search);
    field->setFocus();

    QTest::keyClicks(field, QStringLiteral("lunge"));
    QCOMPARE(spy.count(), 0);
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(spy.count(), 0);
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(field->Text(), QStringLiteral("lung"));

    // Erasing every character by typing sends nothing ...
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(field->Text(), QString());
    QCOMPARE(spy.count(), 1);

    // ... while the clear button sends the emptied field.
    QTest::keyClicks(field, QStringLiteral("magen"));
    auto* clear = field->findChild<QAction*>(QStringLiteral("SearchControlClearAction"));
    QVERIFY(clear);
    QVERIFY(clear->isVisible());
    clear->trigger();
    QCOMPARE(field->Text(), QString());
    QCOMPARE(spy.count(), 2);
    QVERIFY(!clear->isVisible());

    // Return in an empty field sends too: it shows the whole book again.
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(spy.count(), 3);
}

void WindowTest::searchShowsFilteredAndWholeBook()
{
    auto* field = control<SearchControl>("SearchControl1");
    auto* tree = control<TreeView>("TreeView1");
    QCOMPARE(tree->TopLevelCount(), 3);
    QCOMPARE(tree->SelectedNode(), nullptr);

    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("GUI"));
    QCOMPARE(tree->TopLevelCount(), 3); // typing alone filters nothing
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(tree->TopLevelCount(), 1);
    QCOMPARE(tree->TopLevelNode(0)->Text(), QStringLiteral("Gui Zhi"));

    // Another book comes unfiltered while the text stays in the field.
    Q_EMIT control<TcmToolbar>("ButtonCanvas")->BookChanged(GlobalModule::Book::Rezepturen);
    QCOMPARE(m_window->CurrentBook(), GlobalModule::Book::Rezepturen);
    QCOMPARE(tree->TopLevelCount(), 1);
    QCOMPARE(tree->TopLevelNode(0)->Text(), QStringLiteral("Gui Zhi Tang"));
    QCOMPARE(field->Text(), QStringLiteral("GUI"));

    // Emptying the field shows the whole current book.
    Q_EMIT control<TcmToolbar>("ButtonCanvas")->BookChanged(GlobalModule::Book::Arzneimittel);
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(tree->TopLevelCount(), 1);
    field->findChild<QAction*>(QStringLiteral("SearchControlClearAction"))->trigger();
    QCOMPARE(tree->TopLevelCount(), 3);
}

void WindowTest::editCommandsActOnTheFocusedField()
{
    auto* bar = qobject_cast<MainMenuBar*>(m_window->menuBar());
    auto* field = control<SearchControl>("SearchControl1");
    m_window->activateWindow();
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    QTest::keyClicks(field, QStringLiteral("Zusu Ye"));

    bar->Item(QStringLiteral("EditSelectAll"))->trigger();
    QCOMPARE(field->selectedText(), QStringLiteral("Zusu Ye"));
    bar->Item(QStringLiteral("EditCut"))->trigger();
    QCOMPARE(field->Text(), QString());
    bar->Item(QStringLiteral("EditPaste"))->trigger();
    bar->Item(QStringLiteral("EditPaste"))->trigger();
    QCOMPARE(field->Text(), QStringLiteral("Zusu YeZusu Ye"));
    field->setSelection(0, 5);
    bar->Item(QStringLiteral("EditClear"))->trigger();
    QCOMPARE(field->Text(), QStringLiteral("YeZusu Ye"));

    // Undo belongs to no one in the program.
    QVERIFY(!bar->Item(QStringLiteral("EditUndo"))->isEnabled());
}

QTEST_MAIN(WindowTest)
#include "WindowTest.moc"
