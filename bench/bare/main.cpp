// What the client is measured against: a Qt Quick window of the same size with an empty 3D view.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv) {
  qputenv("QSG_RENDER_LOOP", "basic");
  const QGuiApplication qt(argc, argv);
  QQmlApplicationEngine engine;
  engine.loadData(R"(
    import QtQuick
    import QtQuick3D

    Window {
        width: 1280
        height: 720
        visible: true

        View3D {
            anchors.fill: parent

            PerspectiveCamera {}
        }
    })");
  return engine.rootObjects().isEmpty() ? 1 : QGuiApplication::exec();
}
