// The Qt file chooser: Qt's own dialog with the program's type list, the extension that
// follows a change of type, and OK asking the caller before it accepts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/file_chooser.h"
#include "support/scratch_files.h"
#include "platform/qt/qt_file_chooser.h"

namespace {

// Runs `steps` on the chooser once it is open.
void WhenChooserOpens(std::function<void(QFileDialog&)> steps) {
  QTimer::singleShot(0, [steps] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    steps(*dialog);
  });
}

class QtFileChooserTest : public ::testing::Test {
 protected:
  QtFileChooserTest() {
    folder = std::filesystem::path(scratch.File("cat.bmp")).parent_path();
    std::ofstream(folder / "cat.bmp") << "BM";
    InstallQtFileChooser();
    request.save = true;
    request.title = "Save Image as";
    request.filters = {{"JPEG (*.jpg)", "*.jpg"}, {"Windows (*.bmp,*.dib)", "*.bmp;*.dib"},
                       {"OS/2 (*.bmp,*.dib)", "*.bmp;*.dib"}};
    request.folder = folder.string();
    request.fileName = "cat.bmp";
    request.typeChanged = [](const std::string& name, int index) {
      std::string base = name.substr(0, name.find_last_of('.'));
      return base + (index == 1 ? ".jpg" : index == 3 ? ".dib" : ".bmp");
    };
  }
  ~QtFileChooserTest() override {
    InstallFileChooser(nullptr);
  }
  // A folder of its own per test: ctest runs the tests of this file in parallel processes.
  test_support::ScratchDir scratch;
  std::filesystem::path folder;
  FileChooserRequest request;
};

TEST_F(QtFileChooserTest, TypeChangesSwitchTheExtensionAndOkAsksFirst) {
  std::vector<std::string> asked;
  request.okPressed = [&](const std::string& path) {
    asked.push_back(path);
    return asked.size() == 1 ? ChooserVerdict::KeepOpen : ChooserVerdict::Accept;
  };
  std::string shownFirst, shownAfterType, title, typeShown;
  bool native = true;
  WhenChooserOpens([&](QFileDialog& d) {
    auto* name = d.findChild<QLineEdit*>("fileNameEdit");
    auto* types = d.findChild<QComboBox*>("fileTypeCombo");
    ASSERT_TRUE(name && types);
    title = d.windowTitle().toStdString();
    native = !d.testOption(QFileDialog::DontUseNativeDialog);
    shownFirst = name->text().toStdString();
    typeShown = types->currentText().toStdString();
    // What a click on the third type does.
    types->setCurrentIndex(2);
    emit types->activated(2);
    emit types->textActivated(types->itemText(2));
    shownAfterType = name->text().toStdString();
    // OK twice: the first answer keeps the chooser open.
    QMetaObject::invokeMethod(&d, "accept", Qt::DirectConnection);
    QMetaObject::invokeMethod(&d, "accept", Qt::DirectConnection);
  });
  FileChooserResult result = RunFileChooser(request);
  EXPECT_FALSE(native);
  EXPECT_EQ(title, "Save Image as");
  EXPECT_EQ(typeShown, "JPEG (*.jpg)");
  EXPECT_EQ(shownFirst, "cat.jpg") << "the initial type's extension";
  EXPECT_EQ(shownAfterType, "cat.dib") << "our switching, not Qt's own";
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0], (folder / "cat.dib").string());
  ASSERT_TRUE(result.chosen);
  EXPECT_EQ(result.path, (folder / "cat.dib").string());
  EXPECT_EQ(result.filterIndex, 3);
}

TEST_F(QtFileChooserTest, CancelChoosesNothing) {
  request.okPressed = [](const std::string&) { return ChooserVerdict::Accept; };
  WhenChooserOpens([](QFileDialog& d) { d.reject(); });
  EXPECT_FALSE(RunFileChooser(request).chosen);
}

}  // namespace
