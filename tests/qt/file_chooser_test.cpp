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

#include <QFileSystemModel>
#include <set>

#include "batch/file_filters.h"
#include "platform/dialog.h"
#include "platform/file_chooser.h"
#include "platform/qt/qt_platform.h"
#include "support/scratch_files.h"
#include "platform/qt/qt_file_chooser.h"

namespace {

// Runs `steps` on the chooser once it is open.
void WhenChooserOpens(std::function<void(QFileDialog&)> steps) {
  // The timer fires only once an event loop runs, which here is the chooser's modal one, so this
  // must be called before RunFileChooser. The steps are copied because the caller's function
  // object is gone by then; locals they capture by reference must still outlive the run.
  QTimer::singleShot(0, [steps] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    // A failed ASSERT returns from this callback alone: the steps are skipped and the test body
    // carries on.
    ASSERT_TRUE(dialog);
    steps(*dialog);
  });
}

class QtFileChooserTest : public ::testing::Test {
 protected:
  QtFileChooserTest() {
    // The scratch folder itself, taken as the parent of a file name inside it.
    folder = std::filesystem::path(scratch.File("cat.bmp")).parent_path();
    std::ofstream(folder / "cat.bmp") << "BM";
    InstallQtFileChooser();
    request.save = true;
    request.title = "Save Image as";
    request.filters = {{"JPEG (*.jpg)", "*.jpg"}, {"Windows (*.bmp,*.dib)", "*.bmp;*.dib"},
                       {"OS/2 (*.bmp,*.dib)", "*.bmp;*.dib"}};
    request.folder = folder.string();
    request.fileName = "cat.bmp";
    // The index counts types from 1: "cat.bmp" becomes "cat.jpg" for 1 and "cat.dib" for 3, while
    // 2 gives ".bmp". A name without a dot is kept whole, since substr then runs to its end.
    request.typeChanged = [](const std::string& name, int index) {
      std::string base = name.substr(0, name.find_last_of('.'));
      return base + (index == 1 ? ".jpg" : index == 3 ? ".dib" : ".bmp");
    };
  }
  ~QtFileChooserTest() override {
    // Undoes the install made in the constructor, so the Qt chooser does not stay in place after
    // the test.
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
    // The path is already counted here: the first call sees size 1 and keeps the chooser open, the
    // second sees 2 and accepts.
    return asked.size() == 1 ? ChooserVerdict::KeepOpen : ChooserVerdict::Accept;
  };
  std::string shownFirst, shownAfterType, title, typeShown;
  // Starts as true so that the check below fails if the steps never ran.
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
    // QComboBox sends these signals only for a user's choice, not for setCurrentIndex, so the test
    // emits them itself.
    emit types->activated(2);
    emit types->textActivated(types->itemText(2));
    shownAfterType = name->text().toStdString();
    // OK twice: the first answer keeps the chooser open.
    QMetaObject::invokeMethod(&d, "accept", Qt::DirectConnection);
    // QFileDialog's accept is protected, so it is called by name through the meta-object. The
    // direct connection runs it at once, with okPressed answered before the call returns.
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
  // The combo box counts from 0 and the result from 1, so entry 2 comes back as 3.
  EXPECT_EQ(result.filterIndex, 3);
}

TEST_F(QtFileChooserTest, CancelChoosesNothing) {
  // The OK check would accept, so nothing but the cancel can leave the result unchosen.
  request.okPressed = [](const std::string&) { return ChooserVerdict::Accept; };
  WhenChooserOpens([](QFileDialog& d) { d.reject(); });
  EXPECT_FALSE(RunFileChooser(request).chosen);
}

// Returns nonzero for WM_INITDIALOG and 0 for the rest, which marks those messages as not handled.
intptr_t BoxProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

TEST_F(QtFileChooserTest, BoxFromTheOkCheckStandsAboveTheChooser) {
  QtPlatform platform;
  WNDCLASS c;
  c.lpszClassName = "ChooserOwner";
  c.lpfnWndProc = DefWindowProc;
  RegisterClass(c);
  HWND main = CreateWindow("ChooserOwner", "main", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, 0);
  ShowWindow(main, SW_SHOW);
  // The box created in okPressed refers to this template by its number, 952, so it is registered
  // before the chooser runs.
  RegisterDialogTemplate({952, "Ombrix 1.6", 10, 10, 100, 40, {{ControlKind::Button, IDOK, "&OK", 10, 10, 30, 14, BS_DEFPUSHBUTTON}}});
  request.owner = main;
  QWidget *chooserOwner = nullptr, *boxOwner = nullptr, *chooser = nullptr;
  request.okPressed = [&](const std::string&) {
    // As the overwrite question does: a box owned by the window that opened the chooser.
    HWND box = CreateDialogParam(952, main, BoxProc);
    // The parent is read while the box still exists; afterwards only the pointer is compared.
    boxOwner = platform.WidgetOf(box)->parentWidget();
    DestroyWindow(box);
    return ChooserVerdict::KeepOpen;
  };
  WhenChooserOpens([&](QFileDialog& d) {
    chooser = &d;
    chooserOwner = d.parentWidget();
    QMetaObject::invokeMethod(&d, "accept", Qt::DirectConnection);
    // The KeepOpen answer leaves the chooser running, so it has to be closed here for
    // RunFileChooser to return.
    d.reject();
  });
  RunFileChooser(request);
  EXPECT_EQ(chooserOwner, platform.WidgetOf(main)) << "the chooser belongs to its owner's window";
  EXPECT_EQ(boxOwner, chooser) << "the box belongs to the chooser, not to the window behind it";
  DestroyWindow(main);
}

// The names the chooser lists (and lets be picked) in its folder, once the folder has loaded.
std::set<std::string> ListedNames(QFileDialog& d) {
  auto* model = d.findChild<QFileSystemModel*>();
  if (!model) return {};
  QModelIndex root = model->index(d.directory().absolutePath());
  // QFileSystemModel reads folders in the background and adds rows through events, so the loop
  // keeps processing them until there are rows and nothing is left to fetch. The limit of 500
  // passes ends it for a folder that stays empty.
  for (int i = 0; i < 500 && (model->canFetchMore(root) || model->rowCount(root) == 0); ++i) {
    if (model->canFetchMore(root)) model->fetchMore(root);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  std::set<std::string> names;
  for (int row = 0; row < model->rowCount(root); ++row) {
    QModelIndex item = model->index(row, 0, root);
    // The model can keep files that fail the name filter as disabled rows, so only enabled ones
    // count as listed.
    if (model->flags(item) & Qt::ItemIsEnabled) names.insert(model->fileName(item).toStdString());
  }
  return names;
}

struct TypeListCase {
  const char* name;
  // Counts from 1, as in the chooser request.
  int filterIndex;
  std::set<std::string> listed;
};

class OpenTypeLists : public testing::TestWithParam<TypeListCase> {
 protected:
  test_support::ScratchDir scratch;
};

TEST_P(OpenTypeLists, TypesMatchExtensionsInAnyCase) {
  std::filesystem::path folder = std::filesystem::path(scratch.File("x")).parent_path();
  // The extensions mix upper and lower case, so a case-sensitive match would miss some. None of
  // the cases expects note.txt.
  for (const char* name : {"ROSE.JPG", "tulip.jpeg", "Iris.JFIF", "CAT.BMP", "dog.Dib", "owl.GIF", "ant.TGA", "note.txt"}) {
    std::ofstream(folder / name) << "x";
  }
  InstallQtFileChooser();
  FileChooserRequest request;
  request.title = "Open Image File";
  for (const FileFilter& f : OpenFilters()) request.filters.emplace_back(f.description, f.pattern);
  request.filterIndex = GetParam().filterIndex;
  request.folder = folder.string();
  std::set<std::string> listed;
  std::string typeShown;
  WhenChooserOpens([&](QFileDialog& d) {
    // The list is read while the chooser is open, since the model belongs to the dialog; reject
    // then ends the modal run.
    listed = ListedNames(d);
    typeShown = d.findChild<QComboBox*>("fileTypeCombo")->currentText().toStdString();
    d.reject();
  });
  RunFileChooser(request);
  InstallFileChooser(nullptr);
  // Turns the 1-based type into a vector index: the Gif case, 4, reads entry 3.
  EXPECT_EQ(typeShown, OpenFilters()[size_t(GetParam().filterIndex - 1)].description) << "the texts stay";
  EXPECT_EQ(listed, GetParam().listed);
}

// The last argument names each case after its name field, as in
// Types/OpenTypeLists.TypesMatchExtensionsInAnyCase/Jpeg, so the names must be unique and limited
// to characters GoogleTest allows.
INSTANTIATE_TEST_SUITE_P(
    Types, OpenTypeLists,
    testing::Values(TypeListCase{"Jpeg", 1, {"ROSE.JPG", "tulip.jpeg", "Iris.JFIF"}},
                    TypeListCase{"WindowsBmp", 2, {"CAT.BMP", "dog.Dib"}},
                    TypeListCase{"Gif", 4, {"owl.GIF"}},
                    TypeListCase{"Targa", 5, {"ant.TGA"}}),
    [](const testing::TestParamInfo<TypeListCase>& info) { return info.param.name; });

}  // namespace
