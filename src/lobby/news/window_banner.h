#pragma once

#include <QImage>

#include "platform/component.h"

// A carousel of pictures from the web back end, fetched whenever its panel is switched on. Below its object
// stand the sliding strip "BannerAni" with the pictures "1" and "2", and "Dot", which has a dot for each
// banner.
class WindowBanner : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  static constexpr int kHolders = 5;

  // Shows the current banner while no slide runs.
  OBJECT_FIELD(backImg)
  // The width of one banner.
  FIELD(float, windowSize)
  // The banners' folder under the web root, with its closing "/".
  FIELD(QString, bannerURL)

  int current = 0;
  int bannerTot = 1;

  Q_INVOKABLE void Open();
  // 1 slides to the next banner, anything else to the previous one.
  Q_INVOKABLE void PressNext(int p);
  Q_INVOKABLE void PressClose() { Object().SetActive(false); }

 protected:
  void OnEnable() override;

 private:
  Routine Load();
  Routine Slide(bool forward);
  void ShowStrip(bool sliding) const;
  void SetDot() const;

  std::array<QImage, kHolders> downImgs_;
  RoutineHandle load_;
  RoutineHandle slide_;
};
