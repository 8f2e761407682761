#include "MainMenuBar.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <span>

namespace {

struct ItemRow
{
    const char* name;
    const char* caption; // "-" makes a separator
    const char* shortcut;
};

// "Ctrl" is the command key on macOS and the control key elsewhere.
constexpr ItemRow FileItems[] = {
    {"FileQuit", "&Quit", "Ctrl+Q"},
};

constexpr ItemRow EditItems[] = {
    {"EditUndo", "&Undo", "Ctrl+Z"},   {"EditSeparator1", "-", ""},
    {"EditCut", "Cu&t", "Ctrl+X"},     {"EditCopy", "&Copy", "Ctrl+C"},
    {"EditPaste", "&Paste", "Ctrl+V"}, {"EditClear", "&Delete", ""},
    {"EditSeparator2", "-", ""},       {"EditSelectAll", "Select &All", "Ctrl+A"},
};

void addItems(QMenuBar* bar, const char* menuName, const char* caption, std::span<const ItemRow> rows)
{
    auto* menu = new QMenu(QString::fromUtf8(caption), bar);
    menu->setObjectName(QString::fromLatin1(menuName));
    bar->addMenu(menu);

    auto* owner = bar->findChild<QMenu*>(QString::fromLatin1(menuName), Qt::FindDirectChildrenOnly);
    for (const ItemRow& row : rows) {
        auto* action = new QAction(owner);
        action->setObjectName(QString::fromLatin1(row.name));
        if (QByteArrayView(row.caption) == "-") {
            action->setSeparator(true);
        } else {
            action->setText(QString::fromUtf8(row.caption));
            action->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
        }
        owner->addAction(action);
    }
}

} // namespace

MainMenuBar::MainMenuBar(QWidget* parent) : QMenuBar(parent)
{
    addItems(this, "FileMenu", "&File", FileItems);
    addItems(this, "EditMenu", "&Edit", EditItems);

    QAction* quit = Item(QStringLiteral("FileQuit"));
    quit->setMenuRole(QAction::QuitRole);
    connect(quit, &QAction::triggered, qApp, &QCoreApplication::quit, Qt::QueuedConnection);

    // Nothing in the program undoes anything.
    Item(QStringLiteral("EditUndo"))->setEnabled(false);
}

QAction* MainMenuBar::Item(const QString& name) const
{
    return findChild<QAction*>(name);
}
