// The native widgets of the control kinds, and the copying of a control's record into them.
#pragma once

#include "platform/backend.h"
#include "platform/qt/qt_widgets.h"

class QScrollBar;

// The widget for a control record (a surface widget for statics, group boxes and owner-drawn
// buttons); its user actions go back to the records as our notifications.
QWidget* CreateControlWidget(QtPlatform& platform, const WindowRecord& record, NativeWindow& native,
                             QWidget* parent);
// Copies the record's text, check, items, selection and range into the native widget.
void SyncControlWidget(const WindowRecord& record, NativeWindow& native);
// A window's own scroll bar (SB_HORZ or SB_VERT); its actions post WM_HSCROLL/WM_VSCROLL.
QScrollBar* CreateWindowScrollBar(HWND hwnd, int bar, QWidget* parent);
void SyncScrollBar(QScrollBar* bar, const ScrollState& state);
