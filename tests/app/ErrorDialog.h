#pragma once

#include <QMessageBox>
#include <QStringList>

class App;

// What the unexpected-error dialog showed, noted by AnswerDialog.
struct DialogSeen
{
    bool shown = false;
    QString text;
    QString explanation;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString title;
    bool windowVisible = false; // the main window was visible beside the dialog

    // The dialog every unexpected error ends in: caution icon, the two German lines, one "Ok".
    bool IsTheErrorDialog() const;
};

// Waits for the error dialog, notes what it shows and presses its button.
void AnswerDialog(App& app, DialogSeen& seen);
