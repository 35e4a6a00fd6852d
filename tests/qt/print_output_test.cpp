// Printing through Qt Print Support for real: the picture printed to a PDF file, and through a
// CUPS queue of cups-pdf on a print server the test starts itself; each produced page is
// rasterised with pdftoppm and the picture must stand where the print settings place it.
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "base/process_record.h"
#include "batch/ui/print_command.h"
#include "image/dib_image.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_printer.h"
#include "settings/settings.h"
#include "shell/app.h"
#include "shell/main_picture.h"
#include "shell/shell_state.h"
#include "support/child_process.h"
#include "support/scratch_files.h"

namespace fs = std::filesystem;

namespace {

constexpr int kPictureWidth = 300, kPictureHeight = 200;

// The picture's top-left quarter is blue, the rest red: a flipped or mirrored print shows.
void FillQuarters(DIBImage& image) {
  image.Create(kPictureWidth, kPictureHeight, true, nullptr, 0, 0);
  ImageLock lock(image);
  for (int y = 0; y < kPictureHeight; ++y) {
    for (int x = 0; x < kPictureWidth; ++x) {
      bool blue = x < kPictureWidth / 2 && y < kPictureHeight / 2;
      uint8_t* p = image.RowPtr(y) + 3 * x;
      p[0] = blue ? 255 : 0, p[1] = 0, p[2] = blue ? 0 : 255;
    }
  }
}

struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
};

// Where the settings put the picture, in device pixels from the paper's corner.
Box Expected(const QPrinter& printer, bool fit, bool centre) {
  QRectF page = printer.pageRect(QPrinter::DevicePixel);
  QRectF paper = printer.paperRect(QPrinter::DevicePixel);
  double w = kPictureWidth, h = kPictureHeight;
  if (fit) {  // the picture is wider than the page is: it takes the page's width
    h = std::floor(h * page.width() / w + 0.5);
    w = page.width();
  }
  double x = centre ? std::floor((page.width() - w) / 2) : 0;
  double y = centre ? std::floor((page.height() - h) / 2) : 0;
  double left = page.left() - paper.left() + x, top = page.top() - paper.top() + y;
  return {left, top, left + w, top + h};
}

bool Reddish(QRgb c) { return qRed(c) > 160 && qBlue(c) < 100; }
bool Bluish(QRgb c) { return qBlue(c) > 160 && qRed(c) < 100; }

// The bounding box of the picture's pixels on the rasterised page.
Box InkBox(const QImage& page) {
  int left = page.width(), top = page.height(), right = -1, bottom = -1;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      QRgb c = page.pixel(x, y);
      if (!Reddish(c) && !Bluish(c)) continue;
      left = std::min(left, x), right = std::max(right, x + 1);
      top = std::min(top, y), bottom = std::max(bottom, y + 1);
    }
  }
  return {double(left), double(top), double(right), double(bottom)};
}

// The first page of `pdf` rasterised at `dpi`.
QImage Rasterise(const std::string& pdf, int dpi, const test_support::ScratchDir& scratch) {
  std::string prefix = scratch.File("page");
  ChildRun run = RunChild("pdftoppm", {"-r", std::to_string(dpi), "-f", "1", "-l", "1", "-png", "-singlefile", pdf, prefix},
                          scratch.File("pdftoppm.out"), scratch.File("pdftoppm.err"));
  if (!run.started || run.status != 0) return {};
  return QImage(QString::fromStdString(prefix + ".png"));
}

// The page shows the picture at `expected` (device pixels at `deviceDpi`), upright.
::testing::AssertionResult ShowsPictureAt(const QImage& page, int dpi, const Box& expected, int deviceDpi) {
  if (page.isNull()) return ::testing::AssertionFailure() << "no page rasterised";
  double k = double(dpi) / deviceDpi;
  Box want{expected.left * k, expected.top * k, expected.right * k, expected.bottom * k};
  Box got = InkBox(page);
  const double slack = 2;
  if (std::abs(got.left - want.left) > slack || std::abs(got.top - want.top) > slack ||
      std::abs(got.right - want.right) > slack || std::abs(got.bottom - want.bottom) > slack) {
    return ::testing::AssertionFailure() << "picture at (" << got.left << ", " << got.top << ")-(" << got.right
                                         << ", " << got.bottom << "), expected (" << want.left << ", " << want.top
                                         << ")-(" << want.right << ", " << want.bottom << ")";
  }
  int qx = int((got.left + got.right) / 2), qy = int((got.top + got.bottom) / 2);
  int dx = int((got.right - got.left) / 4), dy = int((got.bottom - got.top) / 4);
  if (!Bluish(page.pixel(qx - dx, qy - dy)) || !Reddish(page.pixel(qx + dx, qy - dy)) ||
      !Reddish(page.pixel(qx - dx, qy + dy)))
    return ::testing::AssertionFailure() << "the picture is not upright";
  return ::testing::AssertionSuccess();
}

class PrintOutputTest : public ::testing::Test {
 protected:
  PrintOutputTest() {
    ResetProcessRecords();
    WNDCLASS c;
    c.lpszClassName = "PrintOutputTest";
    c.lpfnWndProc = DefWindowProc;
    RegisterClass(c);
    main = CreateWindow("PrintOutputTest", "print", WS_OVERLAPPEDWINDOW, 20, 20, 200, 150, nullptr, 0);
    TheShellState().mainWindow = main;
    FillQuarters(MainPicture());
  }
  ~PrintOutputTest() override {
    ReleasePrinter();
    DestroyWindow(main);
    ResetProcessRecords();
  }
  QtPrintSystem& Printing() { return dynamic_cast<QtPrintSystem&>(ThePrintSystem()); }
  void SetPrint(bool fit, bool centre) {
    Settings& s = TheSettings();
    s.fitPrinterPage = fit, s.centerPrinterPage = centre, s.percentColsPrint = 100, s.percentRowsPrint = 100;
  }

  QtPlatform platform;
  HWND main = nullptr;
  test_support::ScratchDir scratch{"ombrix-print-"};
};

struct PlaceCase {
  const char* name;
  bool fit, centre;
};
void PrintTo(const PlaceCase& row, std::ostream* out) { *out << row.name; }

class PdfFilePlaceTest : public PrintOutputTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(PdfFilePlaceTest, PageShowsThePictureWhereTheSettingsPlaceIt) {
  SetPrint(GetParam().fit, GetParam().centre);
  std::string pdf = scratch.File("out.pdf");
  Printing().PrintToFile(pdf);
  Printing().Mode().printQuality = -1;  // Draft: 150 dpi
  ASSERT_EQ(PrintPicture(), 1);
  const QPrinter& printer = *Printing().Printer();
  ASSERT_EQ(printer.resolution(), 150);
  EXPECT_TRUE(ShowsPictureAt(Rasterise(pdf, 150, scratch), 150, Expected(printer, GetParam().fit, GetParam().centre), 150));
}

INSTANTIATE_TEST_SUITE_P(Cases, PdfFilePlaceTest,
                         ::testing::Values(PlaceCase{"FullSizeCentred", false, true},
                                           PlaceCase{"FullSizeAtTheCorner", false, false},
                                           PlaceCase{"FittedAndCentred", true, true}),
                         [](const ::testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

TEST_F(PrintOutputTest, AnUnwritablePdfFileIsAnError) {
  Printing().PrintToFile(scratch.File("missing/folder/out.pdf"));
  auto dc = Printing().CreatePrinterDC();
  ASSERT_TRUE(dc);
  EXPECT_FALSE(dc->StartDoc("x") && dc->EndPage() && dc->EndDoc());
}

// A print server of our own: its configuration, spool and socket in a scratch folder, so the
// machine's own print system (if any) is neither used nor disturbed.
class PrivateCupsServer {
 public:
  explicit PrivateCupsServer(const fs::path& root) : root_(root) {
    for (const char* dir : {"spool", "tmp", "cache", "state", "ppd"}) fs::create_directories(root_ / dir);
    // The filters run as the print system's own user: they must reach the folder and write
    // their temporary files.
    using fs::perms;
    fs::permissions(root_.parent_path(), perms::owner_all | perms::group_exec | perms::others_exec);
    fs::permissions(root_, perms::owner_all | perms::group_read | perms::group_exec | perms::others_read | perms::others_exec);
    fs::permissions(root_ / "tmp", perms::all | perms::sticky_bit);
    socket_ = (root_ / "cups.sock").string();
    Write("cupsd.conf", "Listen " + socket_ +
                            "\nLogLevel warn\nDefaultAuthType None\nWebInterface No\nBrowsing No\n"
                            "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n"
                            "<Location />\nOrder allow,deny\nAllow all\n</Location>\n");
    std::string r = root_.string();
    Write("cups-files.conf", "ServerRoot " + r + "\nRequestRoot " + r + "/spool\nTempDir " + r + "/tmp\nCacheDir " + r +
                                 "/cache\nStateDir " + r + "/state\nErrorLog " + r + "/error_log\nAccessLog " + r +
                                 "/access_log\nPageLog " + r + "/page_log\nServerBin /usr/lib/cups\n"
                                 "DataDir /usr/share/cups\nSystemGroup root\n");
  }
  ~PrivateCupsServer() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }

  // Starts cupsd in the foreground of a child; an empty text when it serves, else why not.
  std::string Start() {
    if (access("/usr/sbin/cupsd", X_OK) != 0) return "cupsd is not installed";
    pid_ = fork();
    if (pid_ == 0) {
      freopen((root_ / "cupsd.out").c_str(), "w", stdout);
      freopen((root_ / "cupsd.out").c_str(), "w", stderr);
      std::string conf = (root_ / "cupsd.conf").string(), files = (root_ / "cups-files.conf").string();
      execl("/usr/sbin/cupsd", "cupsd", "-f", "-c", conf.c_str(), "-s", files.c_str(), (char*)nullptr);
      _exit(127);
    }
    for (int i = 0; i < 100; ++i) {
      if (fs::exists(socket_)) return "";
      if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
        pid_ = -1;
        return "cupsd exited: " + ReadTextFile((root_ / "cupsd.out").string()) + ReadTextFile((root_ / "error_log").string());
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return "cupsd did not open its socket";
  }
  const std::string& Socket() const { return socket_; }
  std::string Log() const { return ReadTextFile((root_ / "error_log").string()); }

 private:
  void Write(const char* name, const std::string& text) {
    FILE* f = std::fopen((root_ / name).c_str(), "w");
    std::fputs(text.c_str(), f);
    std::fclose(f);
  }
  fs::path root_;
  std::string socket_;
  pid_t pid_ = -1;
};

// cups-pdf writes into the submitting user's ~/PDF, naming the file after the job's title; the
// test takes only a new file with its own title in the name (another run may print at the same
// time), and removes what it took (and the folder, when the job made it).
class CupsPdfOutput {
 public:
  CupsPdfOutput() {
    const passwd* user = getpwuid(getuid());
    folder_ = fs::path(user ? user->pw_dir : "/root") / "PDF";
    existed_ = fs::exists(folder_);
    if (existed_)
      for (const auto& e : fs::directory_iterator(folder_)) before_.insert(e.path());
  }
  ~CupsPdfOutput() {
    for (const fs::path& p : added_) fs::remove(p);
    std::error_code ignored;
    if (!existed_) fs::remove(folder_, ignored);
  }
  // The first new PDF named after `title` within `seconds`; empty when none came.
  std::string Await(const std::string& title, int seconds) {
    for (int i = 0; i < seconds * 20; ++i) {
      if (fs::exists(folder_)) {
        for (const auto& e : fs::directory_iterator(folder_)) {
          if (!before_.count(e.path()) && e.path().extension() == ".pdf" &&
              e.path().filename().string().find(title) != std::string::npos) {
            added_.push_back(e.path());
            AwaitComplete(e.path());
            return e.path().string();
          }
        }
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return "";
  }

 private:
  // cups-pdf writes the file in pieces: it is complete when its size stays for a while.
  static void AwaitComplete(const fs::path& file) {
    std::error_code ignored;
    uintmax_t size = 0;
    for (int still = 0, i = 0; still < 10 && i < 400; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      uintmax_t now = fs::file_size(file, ignored);
      still = now == size && now > 0 ? still + 1 : 0;
      size = now;
    }
  }

  fs::path folder_;
  bool existed_ = false;
  std::set<fs::path> before_;
  std::vector<fs::path> added_;
};

TEST_F(PrintOutputTest, PrintsThroughACupsQueue) {
  if (getuid() != 0) GTEST_SKIP() << "the cups-pdf backend runs only for a print server started as root";
  PrivateCupsServer server(scratch.Root() / "cups");
  std::string why = server.Start();
  if (!why.empty()) GTEST_SKIP() << "no print server: " << why;
  setenv("CUPS_SERVER", server.Socket().c_str(), 1);
  ChildRun added = RunChild("lpadmin", {"-p", "ombrix-test-pdf", "-E", "-v", "cups-pdf:/", "-P", "/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd"},
                            scratch.File("lpadmin.out"), scratch.File("lpadmin.err"));
  ASSERT_TRUE(added.started && added.status == 0) << ReadTextFile(scratch.File("lpadmin.err"));
  RunChild("lpadmin", {"-d", "ombrix-test-pdf"}, scratch.File("lpadmin.out"), scratch.File("lpadmin.err"));

  ASSERT_TRUE(ThePrintSystem().SelectDefaultPrinter());
  PrinterNames names = ThePrintSystem().Names();
  EXPECT_EQ(names.device, "ombrix-test-pdf");
  EXPECT_TRUE(names.isDefault);
  SetPrint(true, true);
  // The document is named after the picture's file: a title of this process alone.
  std::string title = "ombrixcups" + std::to_string(getpid());
  SetCurrentFileName(scratch.File(title + ".bmp"));
  CupsPdfOutput output;
  ASSERT_EQ(PrintPicture(), 1);
  std::string pdf = output.Await(title, 30);
  unsetenv("CUPS_SERVER");
  ASSERT_FALSE(pdf.empty()) << "cups-pdf wrote nothing:\n" << server.Log();
  const QPrinter& printer = *Printing().Printer();
  int dpi = printer.resolution();
  EXPECT_TRUE(ShowsPictureAt(Rasterise(pdf, 50, scratch), 50, Expected(printer, true, true), dpi));
}

}  // namespace
