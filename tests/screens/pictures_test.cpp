#include <QApplication>
#include <QBackingStore>
#include <QFileInfo>
#include <QFontInfo>
#include <QRegularExpression>
#include <QTest>

#include "screens/look.h"
#include "screens/main_map_window.h"
#include "screens/map_picture.h"
#include "screens/map_view.h"
#include "screens/svg_picture.h"
#include "support/test_session.h"

using namespace tarnovia;

namespace {

QImage Opaque(const QImage& image) {
  return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class PicturesTest : public QObject {
  Q_OBJECT
 private slots:
  void MapPictureIsDrawnAtTheAskedDensity() {
    for (qreal ratio : {1.0, 1.5, 2.0}) {
      const QImage map = MapPicture::Draw(ratio);
      QCOMPARE(map.size(), MapPicture::Size * ratio);
      QCOMPARE(map.devicePixelRatio(), ratio);
      // Not the plain background: the world is on it.
      QVERIFY(map.pixel(375, 200) != map.pixel(0, 0) || map.pixel(10, 10) != map.pixel(700, 300));
    }
  }

  void PreparedMapIsTheOneTaken() {
    MapPicture::Prepare(2.0);
    const QImage first = MapPicture::Take(2.0);
    // The prepared picture is handed out, not drawn again...
    QCOMPARE(MapPicture::Take(2.0).cacheKey(), first.cacheKey());
    // ...and it is what drawing in place gives.
    QCOMPARE(first, MapPicture::Draw(2.0));
    // Another density is drawn for it.
    const QImage other = MapPicture::Take(1.0);
    QCOMPARE(other.devicePixelRatio(), 1.0);
    QCOMPARE(other.size(), MapPicture::Size);
    MapPicture::Finish();
  }

  void MapViewShowsTheMapPicture() {
    testing::TestSession t;
    MapView view(t.state());
    MapPicture::Prepare(view.devicePixelRatioF());
    // No territory taken: no marker in front of the map.
    QCOMPARE(Opaque(view.grab().toImage()), Opaque(MapPicture::Take(view.devicePixelRatioF())));
  }

  void LogoComesDrawnAtBuildForTheUsualDensities() {
    const QString logo = QStringLiteral(":/logo.svg");
    const QSize size(208, 100);
    for (qreal ratio : {1.0, 2.0}) {
      QVERIFY(QFileInfo::exists(
          QStringLiteral(":/drawn/logo-208x100@%1.png").arg(static_cast<int>(ratio))));
      const QImage shown = SvgPicture::Drawn(logo, size, ratio).toImage();
      QCOMPARE(shown.devicePixelRatio(), ratio);
      // The same look as drawing it here.
      QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied),
               SvgPicture::Draw(logo, size, ratio));
    }
    // Other densities are drawn as asked.
    QCOMPARE(SvgPicture::Drawn(logo, size, 1.5).size(), QSize(312, 150));
  }

  void WindowIconComesDrawnAtTheWindowSystemsSizes() {
    const QIcon icon = SvgPicture::WindowIcon();
    QCOMPARE(icon.availableSizes(),
             (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(64, 64), QSize(128, 128)}));
    for (int size : {16, 32, 64, 128}) {
      // What the vector picture gives at that size.
      QCOMPARE(icon.pixmap(QSize(size, size), 1.0)
                   .toImage()
                   .convertToFormat(QImage::Format_ARGB32_Premultiplied),
               SvgPicture::Draw(QStringLiteral(":/icon.svg"), QSize(size, size), 1.0));
    }
  }

  void PreparedMainMapIsTheOneOpened() {
    testing::TestSession t;
    t.session.PrepareMainMap();
    MainMapWindow* prepared = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* map = qobject_cast<MainMapWindow*>(w)) prepared = map;
    }
    QVERIFY(prepared);
    QVERIFY(!prepared->isVisible());
    // Its screen memory is taken ahead, at the window's size.
    QVERIFY(prepared->backingStore());
    QTRY_COMPARE(prepared->backingStore()->size(), prepared->size());
    // Until it opens, the rules do not talk to it.
    QVERIFY(!t.session.mainMap());
    QVERIFY(dynamic_cast<MainMapWindow*>(&t.session.view()) == nullptr);
    t.state().GameLoaded = true;
    t.state().PlayerCount = 2;
    QCOMPARE(t.session.OpenMainMap(), prepared);
    QVERIFY(prepared->isVisible());
    QCOMPARE(t.session.mainMap(), prepared);
    delete prepared;
  }

  void ArialResolvesToItsTwinOnlyWhenMissing() {
    look::InstallFontSubstitutes();
    const QString arial = QFontInfo(look::ArialFont(10, true)).family();
    QVERIFY2(arial == QStringLiteral("Arial") || arial == QStringLiteral("Liberation Sans") ||
                 arial == QStringLiteral("DejaVu Sans"),
             qPrintable(arial));
    const QString serif = QFontInfo(look::SerifFont(10)).family();
    QVERIFY2(serif == QStringLiteral("Times New Roman") || serif.startsWith("Liberation Serif") ||
                 serif.startsWith("DejaVu Serif"),
             qPrintable(serif));
    // The substitutes are installed without asking whether Arial is there: an installed family
    // must still win over its substitutes.
    QFont::insertSubstitution(QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"));
    QCOMPARE(QFontInfo(QFont(QStringLiteral("DejaVu Sans"))).family(),
             QStringLiteral("DejaVu Sans"));
    QFont::removeSubstitutions(QStringLiteral("DejaVu Sans"));
  }

  void PicturesAreDrawnOncePerSizeAndDensity() {
    // A picture the build did not draw is drawn here, without a word in the log.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    const QString player = SvgPicture::PlayerPicture(2);
    const QPixmap a = SvgPicture::Drawn(player, QSize(10, 10), 1.0);
    QCOMPARE(SvgPicture::Drawn(player, QSize(10, 10), 1.0).cacheKey(), a.cacheKey());
    const QPixmap sharp = SvgPicture::Drawn(player, QSize(10, 10), 2.0);
    QVERIFY(sharp.cacheKey() != a.cacheKey());
    QCOMPARE(sharp.size(), QSize(20, 20));
    QCOMPARE(sharp.devicePixelRatio(), 2.0);
    QCOMPARE(SvgPicture::Drawn(player, QSize(20, 10), 1.0).size(), QSize(20, 10));
    QVERIFY(SvgPicture::Drawn(SvgPicture::PlayerPicture(3), QSize(10, 10), 1.0).toImage() !=
            a.toImage());

    // A marker on screen is that drawing.
    SvgPicture marker(nullptr, player);
    marker.resize(10, 10);
    QCOMPARE(marker.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
             a.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
    // A new source is drawn, not the old picture.
    marker.SetSource(SvgPicture::PlayerPicture(3));
    QCOMPARE(marker.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
             SvgPicture::Drawn(SvgPicture::PlayerPicture(3), QSize(10, 10), 1.0)
                 .toImage()
                 .convertToFormat(QImage::Format_ARGB32_Premultiplied));
  }
};

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
