#include "TcmToolbar.h"

TcmToolbar::TcmToolbar(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}
