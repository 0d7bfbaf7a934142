#pragma once
// A ucAniGIF on a blue container, on the virtual clock, recording its events with the
// virtual time at which they came.
#include <QByteArray>
#include <QWidget>
#include <memory>
#include <utility>
#include <vector>

#include "controls/animated_picture/ani_gif.h"
#include "controls/animated_picture/test_gif.h"
#include "shell/testing/screen_test.h"
#include "shell/kit/ui.h"

class AniGifTest : public ScreenTest {
 protected:
  static constexpr std::uint32_t kContainer = 0x00FF0000;  // blue, &H00BBGGRR&

  AniGifTest() {
    host = std::make_unique<QWidget>();
    host->resize(300, 200);
    PaintBackground(host.get(), kContainer);
    gif = new ucAniGIF(host.get());
    gif->setObjectName("DiceRoll");
    gif->setGeometry(0, 0, 50, 50);
    QObject::connect(gif, &ucAniGIF::FrameChanged,
                     [this](int f) { changes.emplace_back(f, services.clock.elapsed()); });
    QObject::connect(gif, &ucAniGIF::LoopsEnded, [this] { ends.push_back(services.clock.elapsed()); });
  }

  static QByteArray Bytes(const std::vector<std::uint8_t>& b) {
    return QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size()));
  }
  bool Load(const testgif::Gif& g) { return gif->LoadAnimatedGIF_Array(Bytes(testgif::Write(g))); }

  // The frames shown so far, without their times.
  std::vector<int> Shown() const {
    std::vector<int> out;
    for (const auto& c : changes) out.push_back(c.first);
    return out;
  }

  std::unique_ptr<QWidget> host;
  ucAniGIF* gif;
  std::vector<std::pair<int, long long>> changes;  // (frame, virtual ms)
  std::vector<long long> ends;
};
