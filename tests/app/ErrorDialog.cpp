/*
 * Test helpers that wait for the unexpected-error dialog, note what it shows and dismiss it.
 * AnswerDialog fills a DialogSeen from the first visible modal message box it finds, and
 * IsTheErrorDialog then compares those notes against the expected dialog in one call.
 */
#include "ErrorDialog.h"

#include "App.h"
#include "MainWindow.h"

#include <QAbstractButton>
#include <QTimer>

bool DialogSeen::IsTheErrorDialog() const
{
    return shown && text == QStringLiteral("Ein unbekannter Fehler ist aufgetreten.") &&
           explanation == QStringLiteral("Beenden Sie das Programm und versuchen Sie es erneut.") &&
           icon == QMessageBox::Warning && buttons == QStringList{QStringLiteral("Ok")};
}

void AnswerDialog(App& app, DialogSeen& seen)
{
    // The poll is parented to the app and checks every 20 ms. It stops at the first visible
    // message box, so any later dialog is neither noted nor answered.
    auto* poll = new QTimer(&app);
    QObject::connect(poll, &QTimer::timeout, &app, [&app, &seen, poll] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll->stop();
        seen.shown = true;
        seen.text = box->text();
        seen.explanation = box->informativeText();
        seen.icon = box->icon();
        seen.title = box->windowTitle();
        // Only visible buttons are noted, so a button the box holds but hides does not count
        // against the single "Ok".
        for (QAbstractButton* button : box->buttons())
            if (button->isVisible())
                seen.buttons << button->text();
        seen.windowVisible = app.Window() && app.Window()->isVisible();
        // Clicking the first button dismisses the box. The emptiness check keeps constFirst from
        // running on an empty list.
        if (!box->buttons().isEmpty())
            box->buttons().constFirst()->click();
    });
    poll->start(20);
}
