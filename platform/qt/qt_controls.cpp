// Native controls: Qt buttons, edits, lists, drop-down lists and scroll bars standing in for
// the platform's. A scroll bar does not move by itself: its action goes out as a message and
// the thumb follows only the position the program sets, as the platform's bars do.
#include "platform/qt/qt_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "platform/qt/qt_platform.h"

namespace {

// Builds the Qt widget for a control's record and keeps the two in step both ways. What the user
// does arrives through Qt signals, or through an event filter when a scroll ends, and is passed on
// under the window handle. SyncControlWidget carries the record's state back into the widget.
// While it writes, native.syncing is set, so the multi-line edit and list handlers, which Qt also
// calls for changes made by code, do not report the program's own changes as the user's. Handlers
// that use the NativeWindow hold a reference to it, so it must outlive the widget.
struct ActionCode {
  QAbstractSlider::SliderAction action;
  int code;
};
// MakeScrollBar searches this table; an action with no row posts nothing and leaves the slider as
// Qt moved it.
constexpr ActionCode kActions[] = {
    {QAbstractSlider::SliderSingleStepSub, SB_LINEUP}, {QAbstractSlider::SliderSingleStepAdd, SB_LINEDOWN},
    {QAbstractSlider::SliderPageStepSub, SB_PAGEUP},   {QAbstractSlider::SliderPageStepAdd, SB_PAGEDOWN},
    {QAbstractSlider::SliderToMinimum, SB_TOP},        {QAbstractSlider::SliderToMaximum, SB_BOTTOM},
    {QAbstractSlider::SliderMove, SB_THUMBTRACK},
};

// The keys a focused bar scrolls with; letting one go ends the scroll as the mouse does.
bool IsScrollKey(const QEvent* event) {
  // The cast is unchecked: the caller must have tested for a key event first, as eventFilter does.
  const auto* key = static_cast<const QKeyEvent*>(event);
  // A held key can produce repeated releases; skipping them leaves one SB_ENDSCROLL, for the real
  // release.
  if (key->isAutoRepeat()) return false;
  switch (key->key()) {
    case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Up: case Qt::Key_Down:
    case Qt::Key_PageUp: case Qt::Key_PageDown: case Qt::Key_Home: case Qt::Key_End:
      return true;
    default:
      return false;
  }
}

// Sends SB_THUMBPOSITION after a drag and SB_ENDSCROLL whenever the mouse or a scrolling key
// lets go.
class ScrollRelease : public QObject {
 public:
  // The bar is the filter's parent, so Qt deletes the filter together with it.
  ScrollRelease(QScrollBar* bar, HWND hwnd, int which) : QObject(bar), bar_(bar), hwnd_(hwnd), which_(which) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease) {
      // The filter runs before the bar handles the release, so isSliderDown still tells a drag
      // from a click on an arrow or the trough. The final position must go out before SB_ENDSCROLL
      // closes the scroll.
      if (bar_->isSliderDown()) PostScrollAction(hwnd_, which_, SB_THUMBPOSITION, bar_->sliderPosition());
      PostScrollAction(hwnd_, which_, SB_ENDSCROLL, 0);
    }
    if (event->type() == QEvent::KeyRelease && IsScrollKey(event)) PostScrollAction(hwnd_, which_, SB_ENDSCROLL, 0);
    // The bar still has to see the event, or its slider would stay pressed.
    return false;
  }

 private:
  QScrollBar* bar_;
  HWND hwnd_;
  int which_;
};

// Serves both window scroll bars and scroll bar controls; which (SB_HORZ, SB_VERT or SB_CTL) goes
// with each message and selects the position read back.
QScrollBar* MakeScrollBar(HWND hwnd, int which, Qt::Orientation orientation, QWidget* parent) {
  auto* bar = new QScrollBar(orientation, parent);
  bar->installEventFilter(new ScrollRelease(bar, hwnd, which));
  QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [bar, hwnd, which](int action) {
    for (const ActionCode& a : kActions) {
      if (a.action != action) continue;
      PostScrollAction(hwnd, which, a.code, bar->sliderPosition());
      // Qt emits actionTriggered after moving the slider position but before taking it over as the
      // value, so resetting it here cancels the move. With the record at 10, a line down makes it
      // 11, posts SB_LINEDOWN and returns to 10 until the program sets a position. A drag is left
      // alone, so the thumb stays under the mouse and its release can report where it ended.
      if (a.code != SB_THUMBTRACK) bar->setSliderPosition(GetScrollPos(hwnd, which));
    }
  });
  return bar;
}

// Gives the texts as UTF-8 in row order, so that SyncControlWidget can compare them directly with
// the record's items.
std::vector<std::string> ItemsOf(const QListWidget* list) {
  std::vector<std::string> items;
  for (int i = 0; i < list->count(); ++i) items.push_back(list->item(i)->text().toStdString());
  return items;
}

std::vector<std::string> ItemsOf(const QComboBox* combo) {
  std::vector<std::string> items;
  for (int i = 0; i < combo->count(); ++i) items.push_back(combo->itemText(i).toStdString());
  return items;
}

QStringList ToStringList(const std::vector<std::string>& items) {
  QStringList list;
  for (const std::string& s : items) list << QString::fromStdString(s);
  return list;
}

// Group boxes and owner-drawn buttons return early as surface widgets and get no click handler
// here; the other types share the one below.
QWidget* CreateButton(QtPlatform& platform, const WindowRecord& w, NativeWindow& native, QWidget* parent) {
  HWND hwnd = w.Handle();
  QString text = QString::fromStdString(w.text);
  uint32_t type = w.style & BS_TYPEMASK;
  if (type == BS_GROUPBOX) return new SurfaceWidget(platform, hwnd, SurfaceRole::Label, parent);
  if (type == BS_OWNERDRAW) return new SurfaceWidget(platform, hwnd, SurfaceRole::OwnerDrawnButton, parent);
  QAbstractButton* button;
  if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX) {
    button = new QCheckBox(text, parent);
  } else if (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON) {
    auto* radio = new QRadioButton(text, parent);
    radio->setAutoExclusive(false);  // the records decide which one is checked
    button = radio;
  } else {
    auto* push = new QPushButton(text, parent);
    // Inside a QDialog, Qt would otherwise let a focused push button take over as the default one
    // and answer Enter.
    push->setAutoDefault(false);
    push->setDefault(type == BS_DEFPUSHBUTTON);
    button = push;
  }
  QObject::connect(button, &QAbstractButton::clicked, button, [hwnd, button, &native] {
    NativeButtonClicked(hwnd);
    // Qt has already toggled a checkable button when clicked arrives, so the record's check is
    // written back over it. The record is looked up after the notification, and if it is gone
    // neither the button nor native is touched.
    if (WindowRecord* r = FindWindowRecord(hwnd); r && button->isCheckable()) {
      native.syncing = true;
      button->setChecked(r->check != 0);
      native.syncing = false;
    }
  });
  // Check boxes and radio buttons are checkable already; this matters for the remaining types,
  // which were built as a QPushButton.
  if (type != BS_PUSHBUTTON && type != BS_DEFPUSHBUTTON) button->setCheckable(true);
  return button;
}

QWidget* CreateEdit(const WindowRecord& w, NativeWindow& native, QWidget* parent) {
  HWND hwnd = w.Handle();
  if (w.style & ES_MULTILINE) {
    auto* edit = new QPlainTextEdit(parent);
    edit->setReadOnly(w.style & ES_READONLY);
    // textChanged also fires when SyncControlWidget sets the text, hence the test of syncing; the
    // single-line edit below uses textEdited, which Qt sends for user edits alone.
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [hwnd, edit, &native] {
      if (!native.syncing) NativeTextChanged(hwnd, edit->toPlainText().toStdString());
    });
    return edit;
  }
  auto* edit = new QLineEdit(parent);
  edit->setReadOnly(w.style & ES_READONLY);
  QObject::connect(edit, &QLineEdit::textEdited, edit,
                   [hwnd](const QString& text) { NativeTextChanged(hwnd, text.toStdString()); });
  return edit;
}

QWidget* CreateList(const WindowRecord& w, NativeWindow& native, QWidget* parent) {
  HWND hwnd = w.Handle();
  auto* list = new QListWidget(parent);
  bool multiple = w.style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL);
  list->setSelectionMode(multiple ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
  // The signal does not say which row changed, so each row is compared with the record. A multiple
  // selection reports rows turned on or off; a single selection reports just the new row. If the
  // record has row 1 and the user picks row 3, row 3 is reported and the loss of row 1 is not.
  QObject::connect(list, &QListWidget::itemSelectionChanged, list, [hwnd, list, &native] {
    if (native.syncing) return;
    for (int i = 0; i < list->count(); ++i) {
      bool selected = list->item(i)->isSelected();
      // Looked up again for each row, since the notification for an earlier row may have changed
      // the record.
      WindowRecord* r = FindWindowRecord(hwnd);
      bool multi = r && (r->style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL));
      if (multi ? (r->selected[size_t(i)] != selected) : (selected && r && r->currentSelection != i)) {
        NativeSelectionChanged(hwnd, i, selected);
      }
    }
  });
  QObject::connect(list, &QListWidget::itemDoubleClicked, list, [hwnd] {
    WindowRecord* r = FindWindowRecord(hwnd);
    // Without LBS_NOTIFY the parent gets no double-click message. The control id is cut to 16 bits
    // to fit the low word beside the notification code.
    if (r && (r->style & LBS_NOTIFY)) {
      PostMessage(r->parent, WM_COMMAND, MAKEWPARAM(uint16_t(r->controlId), LBN_DBLCLK), LPARAM(HandleNumber(hwnd)));
    }
  });
  return list;
}

QWidget* CreateCombo(const WindowRecord& w, QWidget* parent) {
  HWND hwnd = w.Handle();
  auto* combo = new QComboBox(parent);
  // Qt sends activated for the user's choice and not for setCurrentIndex, so no syncing test is
  // needed. It also comes when the same entry is picked again.
  QObject::connect(combo, &QComboBox::activated, combo,
                   [hwnd](int index) { NativeSelectionChanged(hwnd, index, true); });
  return combo;
}

}  // namespace

QScrollBar* CreateWindowScrollBar(HWND hwnd, int bar, QWidget* parent) {
  return MakeScrollBar(hwnd, bar, bar == SB_VERT ? Qt::Vertical : Qt::Horizontal, parent);
}

void SyncScrollBar(QScrollBar* bar, const ScrollState& state) {
  // With the signals blocked, nothing set here comes back as a scroll action.
  QSignalBlocker block(bar);
  // The limits may come in either order: 100 and 0 give the range 0 to 100. The range must be set
  // before the value, which Qt clamps to the range in force.
  bar->setRange(std::min(state.minimum, state.maximum), std::max(state.minimum, state.maximum));
  // A page is a tenth of the range: 0 to 200 gives 20, while 0 to 5 gives 0, raised to 1 so that
  // paging still moves.
  bar->setPageStep(std::max(1, (bar->maximum() - bar->minimum()) / 10));
  bar->setValue(state.pos);
}

QWidget* CreateControlWidget(QtPlatform& platform, const WindowRecord& w, NativeWindow& native, QWidget* parent) {
  switch (w.kind) {
    case ControlKind::Button: return CreateButton(platform, w, native, parent);
    case ControlKind::Edit: return CreateEdit(w, native, parent);
    case ControlKind::ListBox: return CreateList(w, native, parent);
    case ControlKind::ComboBox: return CreateCombo(w, parent);
    case ControlKind::ScrollBar:
      return MakeScrollBar(w.Handle(), SB_CTL, (w.style & SBS_VERT) ? Qt::Vertical : Qt::Horizontal, parent);
    case ControlKind::Static: break;
  }
  return new SurfaceWidget(platform, w.Handle(), SurfaceRole::Label, parent);
}

// The casts pick the widget kind; a surface widget matches none and is left unchanged. Any new
// branch must reach the last line, or syncing stays set and later user changes go unreported.
void SyncControlWidget(const WindowRecord& w, NativeWindow& native) {
  native.syncing = true;
  QWidget* widget = native.outer;
  QString text = QString::fromStdString(w.text);
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    // Text is written just when it differs, here and below; in an edit, setting it again would
    // move the cursor and drop the undo history while the user types.
    if (button->text() != text) button->setText(text);
    if (button->isCheckable()) button->setChecked(w.check != 0);
  } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
    if (line->text() != text) line->setText(text);
    // A limit of 0 means none was set and gives 32767, the QLineEdit default.
    line->setMaxLength(w.textLimit ? int(w.textLimit) : 32767);
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
    if (plain->toPlainText() != text) plain->setPlainText(text);
  } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
    if (ItemsOf(list) != w.items) {
      list->clear();
      list->addItems(ToStringList(w.items));
    }
    bool multiple = w.style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL);
    for (int i = 0; i < list->count(); ++i) {
      // For a multiple selection the record must hold a flag for each item. Otherwise a
      // currentSelection of -1 matches no row and clears the selection.
      list->item(i)->setSelected(multiple ? bool(w.selected[size_t(i)]) : i == w.currentSelection);
    }
    // Moves the keyboard's current row as well, so the arrow keys go on from the selected item.
    if (!multiple && w.currentSelection >= 0) list->setCurrentRow(w.currentSelection);
  } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    if (ItemsOf(combo) != w.items) {
      combo->clear();
      combo->addItems(ToStringList(w.items));
    }
    // Must follow the refill, because Qt makes the first entry added to an empty combo current; -1
    // shows no choice.
    combo->setCurrentIndex(w.currentSelection);
  } else if (auto* bar = qobject_cast<QScrollBar*>(widget)) {
    SyncScrollBar(bar, w.scroll);
  }
  native.syncing = false;
}
