#pragma once

#include <QApplication>
#include <exception>
#include <memory>

class MainMenuBar;
class MainWindow;

// The application object: fixes the start-up order (menu bar, catalogue, window) and is
// the last stop of every error that nothing else handled.
class App final : public QApplication
{
    Q_OBJECT
public:
    static constexpr auto Version = "5.2.0";

    App(int& argc, char** argv);
    ~App() override;

    // Installs the menu bar, opens from inside the event loop and runs it; the exit code.
    int Run();

    // Every event passes here: an error that escapes a handler ends in UnhandledException.
    bool notify(QObject* receiver, QEvent* event) override;

    // Reports the error with the fixed dialog and asks the application to quit with exit
    // code 0. Never returns true: an unexpected error is never "handled".
    bool UnhandledException(std::exception_ptr error);

    MainWindow* Window() const { return m_window.get(); }

private:
    void Open();
    void Close();
    void QuitOnTerminationSignals();

    MainMenuBar* m_menuBar = nullptr; // owned by the window once it exists
    std::unique_ptr<MainMenuBar> m_pendingMenuBar;
    std::unique_ptr<MainWindow> m_window;
    bool m_reporting = false;
};
