#pragma once

#include <QSplitter>

// A vertical divider with one control on each side; dragging it resizes both live, and
// neither side ever becomes narrower than MinimumArea pixels.
class WindowSplitter final : public QSplitter
{
    Q_OBJECT
public:
    static constexpr int MinimumArea = 35;

    explicit WindowSplitter(QWidget* parent = nullptr);

    // The control before the splitter is the left pane, the one after it the right pane.
    void AddControl(QWidget* control, bool beforeSplitter);
};
