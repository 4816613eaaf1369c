/*
 * Scans codes through ScanHost while Camera is fed a picture in place of a device. The tests cover
 * a code found, a scan closed by hand, a missing camera and a missing decoder, and check that
 * nothing of one scan reaches the next.
 */
#include "platform/Camera.h"
#include "platform/Extension.h"
#include "platform/Folders.h"
#include "ui/component/ScanHost.h"
#include "ui/component/ScanView.h"
#include "waiter/CodePicture.h"
#include "waiter/Scenario.h"

#include <QApplication>
#include <QDir>

namespace zebo::test {

namespace {

// A plain grey picture without a code, so a scan stays open until it is closed. A failed
// ASSERT_TRUE leaves only this function, not the test that calls it.
void pointCameraAtAWall()
{
    QImage wall(320, 240, QImage::Format_RGB32);
    wall.fill(Qt::darkGray);
    const QString path = QDir::home().filePath("wall.png");
    ASSERT_TRUE(wall.save(path));
    Camera::usePicture(path);
}

} // namespace

TEST(Scan, EachRequestGetsOneAnswerAndNeverThePreviousGuestsCode)
{
    Waiter waiter;
    QStringList heard;
    const auto scan = [&](const QString &who) {
        // The callbacks run after this lambda has returned, so they hold their own copy of who and
        // refer only to heard, which lives as long as the test.
        ScanHost::scanQRCode([&heard, who](const QString &code) { heard << who + " " + code; },
                             [&heard, who] { heard << who + " cancelled"; });
    };

    holdUpCode("A1");
    // Replaced by the next request before a code is read; neither of its callbacks is called.
    scan("superseded");
    scan("first");
    waiter.wait();
    EXPECT_THAT(heard, ElementsAre("first A1"));
    EXPECT_EQ(waiter.popUp(), "");
    QList<ScanView *> overlays;
    for (const QWidget *top : QApplication::topLevelWidgets())
        overlays += top->findChildren<ScanView *>();
    // Both requests share one overlay. The check also makes front() valid.
    ASSERT_EQ(overlays.size(), 1);
    EXPECT_FALSE(overlays.front()->holdsCamera()) << "the camera is released with the guest's code";

    pointCameraAtAWall();
    scan("second");
    waiter.wait();
    waiter.screenshot("scan");
    EXPECT_EQ(waiter.popUp(), "关闭");
    waiter.tap("关闭");
    // A code kept from the first scan would show up here as "second A1".
    EXPECT_THAT(heard, ElementsAre("first A1", "second cancelled"));
    EXPECT_EQ(waiter.popUp(), "");
}

TEST(Scan, WithoutACameraTheOverlaySaysSoAndTheNextScanStartsClean)
{
    Waiter waiter(Varnel);
    waiter.logIn();
    waiter.tap("3");
    waiter.tap("结账");

    Camera::usePicture("no such picture.png");
    waiter.tap("微信扫码支付");
    waiter.screenshot("scan-no-camera");
    EXPECT_EQ(waiter.answer("关闭"), "未发现可用摄像头 关闭");
    EXPECT_EQ(waiter.screen(), "付款方式选择");

    pointCameraAtAWall();
    waiter.tap("微信扫码支付");
    // Only the button is left: the message about the missing camera does not carry over into this
    // scan.
    EXPECT_EQ(waiter.answer("关闭"), "关闭");
    EXPECT_THAT(waiter.hotel.billAt("3").payments, IsEmpty());
}

TEST(Scan, WithoutTheDecoderTheOverlaySaysSo)
{
    Waiter waiter;
    ASSERT_TRUE(QFile::remove(Folders::installation() + "/extensions"));
    // With a readable code in view, the message can come only from the missing decoder, not from
    // an empty picture.
    holdUpCode("A1");

    ScanHost::scanQRCode({});
    waiter.wait();
    EXPECT_EQ(waiter.answer("关闭"), "未发现扫描ane文件 关闭");
    EXPECT_EQ(waiter.popUp(), "");
}

TEST(Scan, TheDeviceCameraIsInstalledButNotLoadedAtTheStart)
{
    const Waiter waiter;
    const auto isMultimediaLoaded = [] {
        QFile maps("/proc/self/maps");
        return maps.open(QFile::ReadOnly) && maps.readAll().contains("Qt6Multimedia");
    };
    EXPECT_FALSE(isMultimediaLoaded());
    // The lookup itself loads the library, so the check that it is not loaded has to come first.
    EXPECT_TRUE(Extension::find("DeviceCamera"));
    EXPECT_TRUE(isMultimediaLoaded());
}

} // namespace zebo::test
