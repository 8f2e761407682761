/*
 * Tests a tree widget that holds nodes with text, colour and attached item data. It checks the
 * rows the widget shows, its Qt model and the SelectionChanged signal as nodes are appended,
 * refilled, expanded, collapsed, clicked and navigated by keys. Each test gets a new widget from
 * init, which shows it on screen so that geometry, clicks and keys work, and cleanup destroys it
 * again. Most tests fill the tree and call ExpandAll(true) before reading rows, because rows
 * appended after emptying only reach the model on a later turn of the event loop.
 */
#include "TcmItem.h"
#include "TreeView.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Builds an owned node whose colour defaults to 0; the caller passes the node on to AppendNode.
std::unique_ptr<TreeViewNode> node(const QString& text, quint32 color = 0)
{
    auto made = std::make_unique<TreeViewNode>(text);
    made->SetTextColor(color);
    return made;
}

QStringList visibleTexts(const TreeView& tree)
{
    QStringList texts;
    // Reads the rows in display order through the tree's own visible-row accessors rather than
    // through the model.
    for (int row = 0; row < tree.VisibleRowCount(); ++row)
        texts.append(tree.VisibleNode(row)->Text());
    return texts;
}

QModelIndex rowIndex(const TreeView& tree, int row)
{
    // The model has one column, so column 0 addresses the whole row.
    return tree.model()->index(row, 0);
}

// A: A1 (A1a), A2; B
void fill(TreeView& tree)
{
    // Emptying the tree first lets tests call fill again and get the same five nodes anew.
    tree.RemoveAllNodes();
    TreeViewNode* a = tree.AppendNode(node(QStringLiteral("A")));
    TreeViewNode* a1 = a->AppendNode(node(QStringLiteral("A1")));
    a1->AppendNode(node(QStringLiteral("A1a")));
    a->AppendNode(node(QStringLiteral("A2")));
    tree.AppendNode(node(QStringLiteral("B")));
}

} // namespace

class TreeViewTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void settings();
    void expandAllShowsEveryNodeInOrder();
    void fillReachesTheViewWithoutExpandAll();
    void appendOnItsOwn();
    void itemDataAndColor();
    void selectionChangedByMouseAndKeyboard();
    void fillingAnewSelectsNothing();
    void expandersAndKeys();

private:
    std::unique_ptr<TreeView> m_tree;
};

void TreeViewTest::init()
{
    m_tree = std::make_unique<TreeView>();
    // Showing the widget and waiting for exposure gives real geometry to visualRect and to the
    // simulated clicks.
    m_tree->resize(324, 400);
    m_tree->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_tree.get()));
}

void TreeViewTest::cleanup()
{
    // Destroying the widget here keeps nodes, selection and connections from carrying over into
    // the next test.
    m_tree.reset();
}

void TreeViewTest::settings()
{
    TreeView& tree = *m_tree;
    fill(tree);
    tree.ExpandAll(true);
    QVERIFY(tree.isHeaderHidden());
    QCOMPARE(tree.model()->columnCount(), 1);
    QCOMPARE(tree.selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(tree.selectionBehavior(), QAbstractItemView::SelectRows);
    QVERIFY(tree.uniformRowHeights());
    QCOMPARE(tree.frameShape(), QFrame::NoFrame);
    QVERIFY(!tree.testAttribute(Qt::WA_MacShowFocusRect));
    QCOMPARE(tree.palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(tree.palette().color(QPalette::AlternateBase), QColor(Qt::white));
    QCOMPARE(tree.visualRect(rowIndex(tree, 0)).height(), TreeView::RowHeight);
    // Row tops are multiples of RowHeight because the header is hidden and rows are uniform; row 3
    // starts at 3 * RowHeight.
    QCOMPARE(tree.visualRect(rowIndex(tree, 3)).top(), 3 * TreeView::RowHeight);
    // Selection spans the whole row.
    QCOMPARE(tree.visualRect(rowIndex(tree, 2)).left(), 0);
    QCOMPARE(tree.visualRect(rowIndex(tree, 2)).width(), tree.viewport()->width());
}

void TreeViewTest::expandAllShowsEveryNodeInOrder()
{
    TreeView& tree = *m_tree;
    fill(tree);
    tree.ExpandAll(true);
    // Expanded rows are listed depth first, with each node followed by its whole subtree.
    QCOMPARE(visibleTexts(tree), (QStringList{"A", "A1", "A1a", "A2", "B"}));
    QCOMPARE(tree.model()->rowCount(), 5);
    QCOMPARE(tree.model()->data(rowIndex(tree, 2)).toString(), QStringLiteral("A1a"));
    tree.ExpandAll(false);
    QCOMPARE(visibleTexts(tree), (QStringList{"A", "B"}));
    tree.ExpandAll(true);
    QCOMPARE(tree.VisibleRowCount(), 5);
    QCOMPARE(tree.TopLevelCount(), 2);
    QCOMPARE(tree.TopLevelNode(0)->Child(0)->Child(0)->Text(), QStringLiteral("A1a"));
    QCOMPARE(tree.TopLevelNode(0)->Child(0)->Parent(), tree.TopLevelNode(0));
    QCOMPARE(tree.TopLevelNode(1)->Parent(), nullptr);
    // Only two top-level nodes exist, so index 2 is out of range and yields nullptr.
    QCOMPARE(tree.TopLevelNode(2), nullptr);
}

void TreeViewTest::fillReachesTheViewWithoutExpandAll()
{
    TreeView& tree = *m_tree;
    fill(tree);
    // Nodes appended after emptying the tree arrive in one go on the next turn of the loop.
    QCOMPARE(tree.model()->rowCount(), 0);
    // QTRY_COMPARE spins the event loop until the rows arrive; only A and B appear because nothing
    // was expanded.
    QTRY_COMPARE(visibleTexts(tree), (QStringList{"A", "B"}));
}

void TreeViewTest::appendOnItsOwn()
{
    TreeView& tree = *m_tree;
    fill(tree);
    tree.ExpandAll(true);
    // In expanded order A, A1, A1a, A2, B, row 3 is A2.
    tree.setCurrentIndex(rowIndex(tree, 3)); // A2
    QCOMPARE(tree.SelectedNode()->Text(), QStringLiteral("A2"));
    QSignalSpy changed(&tree, &TreeView::SelectionChanged);

    TreeViewNode* a1 = tree.TopLevelNode(0)->Child(0);
    a1->AppendNode(node(QStringLiteral("A1b")));
    QCOMPARE(visibleTexts(tree), (QStringList{"A", "A1", "A1a", "A1b", "A2", "B"}));
    tree.AppendNode(node(QStringLiteral("C")));
    QCOMPARE(visibleTexts(tree).last(), QStringLiteral("C"));

    // Below a collapsed node a new child stays hidden until the node opens.
    TreeViewNode* b = tree.TopLevelNode(1);
    tree.SetExpanded(b, false);
    b->AppendNode(node(QStringLiteral("B1")));
    QCOMPARE(visibleTexts(tree), (QStringList{"A", "A1", "A1a", "A1b", "A2", "B", "C"}));
    tree.SetExpanded(b, true);
    QCOMPARE(visibleTexts(tree), (QStringList{"A", "A1", "A1a", "A1b", "A2", "B", "B1", "C"}));

    // A subtree made outside the tree comes with all its nodes.
    auto d = node(QStringLiteral("D"));
    d->AppendNode(node(QStringLiteral("D1")));
    TreeViewNode* added = tree.AppendNode(std::move(d));
    tree.SetExpanded(added, true);
    // A through C fill rows 0 to 7, so D and D1 follow at rows 8 and 9.
    QCOMPARE(visibleTexts(tree).mid(8), (QStringList{"D", "D1"}));

    // Rows moved, the selection stayed on its node and nothing was reported.
    QCOMPARE(tree.SelectedNode()->Text(), QStringLiteral("A2"));
    // A1b was inserted above A2, which moves A2 from row 3 to row 4.
    QCOMPARE(tree.currentIndex().row(), 4);
    // The spy was created after A2 was selected, so it counts only signals from the appends, and
    // there are none.
    QCOMPARE(changed.count(), 0);
}

void TreeViewTest::itemDataAndColor()
{
    TreeView& tree = *m_tree;
    tree.RemoveAllNodes();
    const TcmItemRef item = std::make_shared<TcmItem>();
    TreeViewNode* green = tree.AppendNode(node(QStringLiteral("green"), 0x00FF00));
    green->SetItemData(item);
    // The expected values show a zero top byte giving an opaque colour, while 0x80 in the top byte
    // gives alpha 127.
    tree.AppendNode(node(QStringLiteral("half transparent red"), 0x80FF0000));
    tree.ExpandAll(true);

    // Comparing raw pointers checks that the node holds the same shared item, not merely an equal
    // one.
    QCOMPARE(std::any_cast<const TcmItemRef&>(tree.VisibleNode(0)->ItemData()).get(), item.get());
    QCOMPARE(tree.model()->data(rowIndex(tree, 0), Qt::ForegroundRole).value<QColor>(), QColor(0, 255, 0));
    QCOMPARE(tree.model()->data(rowIndex(tree, 1), Qt::ForegroundRole).value<QColor>(),
             QColor(255, 0, 0, 127));
    QCOMPARE(tree.model()->data(rowIndex(tree, 0), Qt::DisplayRole).toString(), QStringLiteral("green"));
}

void TreeViewTest::selectionChangedByMouseAndKeyboard()
{
    TreeView& tree = *m_tree;
    fill(tree);
    tree.ExpandAll(true);
    QSignalSpy changed(&tree, &TreeView::SelectionChanged);
    QStringList seen;
    connect(&tree, &TreeView::SelectionChanged, this,
            [&] { seen.append(tree.SelectedNode() ? tree.SelectedNode()->Text() : QStringLiteral("-")); });

    const QPoint rowA2 = tree.visualRect(rowIndex(tree, 3)).center() + QPoint(60, 0);
    // The whole-row rectangle spans the viewport width, so a point 60 pixels right of the centre
    // still lies in row A2.
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, rowA2);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, rowA2); // same node: no change
    QTest::keyClick(&tree, Qt::Key_Down);
    QTest::keyClick(&tree, Qt::Key_Up);
    QTest::keyClick(&tree, Qt::Key_Up);
    // The clicks select A2 and then change nothing, Down moves to B, and the two Ups go back
    // through A2 to A1a, which gives four signals for five actions.
    QCOMPARE(seen, (QStringList{"A2", "B", "A2", "A1a"}));
    QCOMPARE(changed.count(), 4);
    QCOMPARE(tree.SelectedNode()->Text(), QStringLiteral("A1a"));
}

void TreeViewTest::fillingAnewSelectsNothing()
{
    TreeView& tree = *m_tree;
    fill(tree);
    tree.ExpandAll(true);
    tree.setFocus();
    tree.setCurrentIndex(rowIndex(tree, 1));
    QVERIFY(tree.SelectedNode());
    QSignalSpy changed(&tree, &TreeView::SelectionChanged);

    // Refilling with a node selected clears the selection; the signal may come late, hence the
    // processEvents call.
    fill(tree);
    tree.ExpandAll(true);
    QCoreApplication::processEvents();
    QCOMPARE(tree.SelectedNode(), nullptr);
    QCOMPARE(tree.selectionModel()->selectedRows().size(), 0);
    QCOMPARE(changed.count(), 1); // from a node to none

    fill(tree);
    tree.ExpandAll(true);
    QCoreApplication::processEvents();
    // With nothing selected, a further refill emits no signal, because SelectionChanged fires only
    // on an actual change.
    QCOMPARE(changed.count(), 1);
}

void TreeViewTest::expandersAndKeys()
{
    TreeView& tree = *m_tree;
    fill(tree);
    tree.ExpandAll(true);
    QSignalSpy changed(&tree, &TreeView::SelectionChanged);

    // A click on A's expander closes it without selecting it; a second click opens it again.
    const QRect rowA = tree.visualRect(rowIndex(tree, 0));
    const int indent = tree.style()->pixelMetric(QStyle::PM_TreeViewIndentation, nullptr, &tree);
    // The expander sits half an indentation in from the left edge of a top-level row, so this
    // point toggles A rather than selecting it.
    const QPoint expanderA(rowA.left() + indent / 2, rowA.center().y());
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, expanderA);
    QCOMPARE(visibleTexts(tree), (QStringList{"A", "B"}));
    QCOMPARE(changed.count(), 0);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, expanderA);
    QCOMPARE(tree.VisibleRowCount(), 5);

    // Left closes the current node, then moves to its parent; Right opens, then enters.
    tree.setFocus();
    tree.setCurrentIndex(rowIndex(tree, 1)); // A1
    QTest::keyClick(&tree, Qt::Key_Left);
    // The first Left closes only A1, so A stays open and A1a is the only row that disappears.
    QCOMPARE(visibleTexts(tree), (QStringList{"A", "A1", "A2", "B"}));
    QTest::keyClick(&tree, Qt::Key_Left);
    QCOMPARE(tree.SelectedNode()->Text(), QStringLiteral("A"));
    QTest::keyClick(&tree, Qt::Key_Right);
    QTest::keyClick(&tree, Qt::Key_Right);
    QCOMPARE(tree.SelectedNode()->Text(), QStringLiteral("A1"));
    QTest::keyClick(&tree, Qt::Key_Right);
    QCOMPARE(visibleTexts(tree), (QStringList{"A", "A1", "A1a", "A2", "B"}));

    // Closing the parent of the selected node hides it: nothing is selected then.
    tree.setCurrentIndex(rowIndex(tree, 2)); // A1a
    // Setting the current index may itself emit a signal, so the spy is cleared to count only what
    // the collapse causes.
    changed.clear();
    tree.SetExpanded(tree.TopLevelNode(0), false);
    // Collapsing A hides the selected A1a, so the selection becomes empty and one signal reports
    // the change.
    QCOMPARE(tree.SelectedNode(), nullptr);
    QCOMPARE(changed.count(), 1);
}

QTEST_MAIN(TreeViewTest)
#include "tst_treeview.moc"
