#pragma once

#include <QMenuBar>

class QAction;

// File and Edit menus. Every menu and item carries its name as object name, so that
// handlers find the commands by name.
class MainMenuBar final : public QMenuBar
{
    Q_OBJECT
public:
    explicit MainMenuBar(QWidget* parent = nullptr);

    QAction* Item(const QString& name) const;
};
