// The least a Qt program does to show a picture-sized window of one colour: the floor under
// the viewer's time to its first picture (bench/first_paint --x11).
//   ombrix-empty-window WIDTH HEIGHT RED GREEN BLUE
#include <QApplication>
#include <QPainter>
#include <QWidget>

#include <cstdlib>

namespace {

class FlatWindow : public QWidget {
 public:
  explicit FlatWindow(QColor colour) : colour_(colour) {}

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), colour_); }

 private:
  QColor colour_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 6) return 2;
  FlatWindow window(QColor(std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5])));
  window.setGeometry(0, 0, std::atoi(argv[1]), std::atoi(argv[2]));
  window.show();
  return app.exec();
}
