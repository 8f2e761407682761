#include "WindowSplitter.h"

WindowSplitter::WindowSplitter(QWidget* parent) : QSplitter(Qt::Horizontal, parent)
{
    setChildrenCollapsible(false);
    setOpaqueResize(true);
}

void WindowSplitter::AddControl(QWidget* control, bool beforeSplitter)
{
    control->setMinimumWidth(MinimumArea);
    if (beforeSplitter) {
        insertWidget(0, control);
        setStretchFactor(0, 0);
    } else {
        addWidget(control);
        setStretchFactor(count() - 1, 1);
    }
}
