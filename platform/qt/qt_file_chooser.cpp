// A QFileDialog (never the native one) that asks the request on OK and on type changes.
#include "platform/qt/qt_file_chooser.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QDialogButtonBox>

#include "platform/backend.h"
#include "platform/file_chooser.h"
#include "platform/qt/qt_platform.h"

namespace {

// "Windows (*.bmp,*.dib)" with "*.bmp;*.dib" becomes "Windows (*.bmp,*.dib) (*.bmp *.dib)":
// Qt filters by the last parenthesis and, with its details hidden, shows the description.
QString QtFilter(const std::pair<std::string, std::string>& filter) {
  QString patterns = QString::fromStdString(filter.second);
  patterns.replace(';', ' ');
  return QString::fromStdString(filter.first) + " (" + patterns + ")";
}

class CheckedFileDialog : public QFileDialog {
 public:
  CheckedFileDialog(const FileChooserRequest& request, QWidget* owner) : QFileDialog(owner), request_(request) {
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::DontConfirmOverwrite);
    setOption(QFileDialog::HideNameFilterDetails);
    setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::AnyFile);
    setWindowTitle(QString::fromStdString(request.title));
    for (const auto& f : request.filters) filters_ << QtFilter(f);
    setNameFilters(filters_);
    if (!request.folder.empty()) setDirectory(QString::fromStdString(request.folder));
    int index = std::clamp(request.filterIndex, 1, int(std::max<qsizetype>(1, filters_.size())));
    if (!filters_.isEmpty()) selectNameFilter(filters_[index - 1]);
    filterIndex_ = index;
    connect(this, &QFileDialog::filterSelected, this, [this](const QString& f) { TypeChanged(f); });
    if (request.help) AddHelpButton();
    nameEdit_ = findChild<QLineEdit*>("fileNameEdit");
    // The initial name already carries the initial type's extension.
    std::string name = request.fileName;
    if (request.typeChanged && !filters_.isEmpty()) name = request.typeChanged(name, index);
    SetName(QString::fromStdString(name));
  }

  int FilterIndex() const { return filterIndex_; }
  const std::string& Chosen() const { return chosen_; }

  void accept() override {
    std::string path = TypedPath();
    switch (request_.okPressed ? request_.okPressed(path) : ChooserVerdict::Accept) {
      case ChooserVerdict::Accept:
        chosen_ = path;
        QDialog::accept();
        break;
      case ChooserVerdict::Navigate:
        // A folder is entered; a wildcard already filters the list as it is typed.
        if (QFileInfo(QString::fromStdString(path)).isDir()) {
          setDirectory(QString::fromStdString(path));
          SetName(QString());
        }
        break;
      case ChooserVerdict::KeepOpen:
        break;
    }
  }

 private:
  QString Name() const { return nameEdit_ ? nameEdit_->text() : QString(); }
  void SetName(const QString& name) {
    if (nameEdit_) {
      nameEdit_->setText(name);
    } else {
      selectFile(name);
    }
  }

  std::string TypedPath() const {
    QString name = Name();
    if (name.isEmpty()) return {};
    return QDir::isAbsolutePath(name) ? name.toStdString()
                                      : directory().absoluteFilePath(name).toStdString();
  }

  // Qt hands the filter back as shown, its pattern part hidden: matched by its start.
  void TypeChanged(const QString& filter) {
    for (int i = 0; i < filters_.size(); ++i) {
      if (filters_[i].startsWith(filter)) filterIndex_ = i + 1;
    }
    if (!request_.typeChanged) return;
    SetName(QString::fromStdString(request_.typeChanged(Name().toStdString(), filterIndex_)));
  }

  void AddHelpButton() {
    auto* box = findChild<QDialogButtonBox*>("buttonBox");
    if (!box) return;
    QPushButton* help = box->addButton(QDialogButtonBox::Help);
    connect(help, &QPushButton::clicked, this, [this] { request_.help(); });
  }

  const FileChooserRequest& request_;
  QStringList filters_;
  QLineEdit* nameEdit_ = nullptr;
  std::string chosen_;
  int filterIndex_ = 1;
};

// The chooser belongs to its owner's window, so it stays above it, and so do the boxes its OK
// check raises.
QWidget* OwnerWidget(HWND owner) {
  auto* platform = HaveBackend() ? dynamic_cast<QtPlatform*>(&TheBackend()) : nullptr;
  return platform && owner ? platform->WidgetOf(TopLevelOf(owner)) : nullptr;
}

FileChooserResult RunQtChooser(const FileChooserRequest& request) {
  CheckedFileDialog dialog(request, OwnerWidget(request.owner));
  FileChooserResult result;
  if (dialog.exec() == QDialog::Accepted && !dialog.Chosen().empty()) {
    result.chosen = true;
    result.path = dialog.Chosen();
    result.filterIndex = dialog.FilterIndex();
  }
  return result;
}

}  // namespace

void InstallQtFileChooser() { InstallFileChooser(RunQtChooser); }
