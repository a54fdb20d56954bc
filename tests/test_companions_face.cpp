// The mascot face: its pictures, the mouth and eye operations, a missing picture, and the
// face handing the keyboard back to the board.

#include "board_fixture.h"
#include "test_companions_util.h"
#include "windows/facewindow.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Picture {
    FaceBitmap bitmap;
    QSize size;
    QPoint at; // where the face pastes it
};

const Picture kPictures[] = {
    {FaceBitmap::Face00, {128, 128}, {0, 0}},   {FaceBitmap::MouthA, {30, 30}, {45, 90}},
    {FaceBitmap::MouthI, {40, 25}, {45, 90}},   {FaceBitmap::MouthU, {25, 25}, {50, 88}},
    {FaceBitmap::MouthE, {32, 25}, {46, 87}},   {FaceBitmap::MouthO, {25, 25}, {50, 90}},
    {FaceBitmap::MouthN, {25, 25}, {52, 90}},   {FaceBitmap::EyeOpen, {54, 15}, {35, 56}},
    {FaceBitmap::EyeClose, {54, 15}, {35, 56}},
};

const QImage& Of(const FaceBitmaps& bitmaps, FaceBitmap which) {
    return bitmaps[static_cast<size_t>(which)];
}

QImage Rgb(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

struct Face : ::testing::Test {
    FakeHost host;
    MainStandIn main;
    FaceWindow face{&main.window, [] { return 65; }};
    FaceBitmaps bitmaps = LoadFaceBitmaps(host);

    void SetUp() override { ASSERT_TRUE(face.LoadBitmaps(host)); }

    // The face's picture where a bitmap is pasted, against that bitmap.
    bool Shows(FaceBitmap which) const {
        for (const Picture& p : kPictures) {
            if (p.bitmap != which) continue;
            return face.Picture().copy(QRect(p.at, p.size)) == Rgb(Of(bitmaps, which));
        }
        return false;
    }
    bool ShowsBaseFace() const { return face.Picture() == Rgb(Of(bitmaps, FaceBitmap::Face00)); }
};

TEST_F(Face, PicturesAreInTheResourcesAsPaletteImagesOfTheirSize) {
    EXPECT_TRUE(host.messages.isEmpty());
    for (const Picture& p : kPictures) {
        const QImage& image = Of(bitmaps, p.bitmap);
        const std::string name = FaceBitmapName(p.bitmap).toStdString();
        EXPECT_EQ(image.size(), p.size) << name;
        EXPECT_EQ(image.format(), QImage::Format_Indexed8) << name;
        EXPECT_LE(image.colorCount(), 256) << name;
    }
}

// The overlays are pasted without transparency: their edges must be the face itself, or
// the mouth would stand in a visible box.
TEST_F(Face, OverlaysBlendIntoTheFaceAtTheirEdges) {
    const QImage base = Rgb(Of(bitmaps, FaceBitmap::Face00));
    for (const Picture& p : kPictures) {
        if (p.bitmap == FaceBitmap::Face00) continue;
        const QImage overlay = Rgb(Of(bitmaps, p.bitmap));
        const QRect edge(QPoint(0, 0), p.size);
        for (int x = 0; x < edge.width(); ++x) {
            for (int y = 0; y < edge.height(); ++y) {
                if (x != 0 && y != 0 && x != edge.width() - 1 && y != edge.height() - 1) continue;
                ASSERT_EQ(overlay.pixel(x, y), base.pixel(p.at.x() + x, p.at.y() + y))
                    << FaceBitmapName(p.bitmap).toStdString() << " at " << x << "," << y;
            }
        }
    }
    // Opening the eyes after a blink gives back the face as it was.
    EXPECT_EQ(Rgb(Of(bitmaps, FaceBitmap::EyeOpen)), base.copy(QRect(35, 56, 54, 15)));
}

TEST_F(Face, VisemeCodesShowTheirMouthOrTheFacesOwn) {
    const std::pair<int, FaceBitmap> mouths[] = {
        {0, FaceBitmap::MouthN}, {2, FaceBitmap::MouthA}, {4, FaceBitmap::MouthE},
        {6, FaceBitmap::MouthI}, {7, FaceBitmap::MouthU}, {10, FaceBitmap::MouthO},
    };
    for (const auto& [code, mouth] : mouths) {
        face.VisemeDsp(code);
        EXPECT_TRUE(Shows(mouth)) << "code " << code;
        EXPECT_FALSE(ShowsBaseFace()) << "code " << code;
    }
    for (int code : {1, 3, 5, 8, 9, 11, -1}) {
        face.VisemeDsp(2);
        face.VisemeDsp(code);
        EXPECT_TRUE(ShowsBaseFace()) << "code " << code;
    }
}

TEST_F(Face, EyesCloseAndOpenAndABlinkEndsOpen) {
    face.VisemeDsp(2);
    face.EyeDsp(0);
    EXPECT_TRUE(Shows(FaceBitmap::EyeClose));
    EXPECT_TRUE(Shows(FaceBitmap::MouthA)); // the mouth stays while the eyes change
    face.EyeDsp(7);
    EXPECT_TRUE(Shows(FaceBitmap::EyeClose));
    face.EyeDsp(1);
    EXPECT_TRUE(Shows(FaceBitmap::EyeOpen));

    face.EyeDsp(0);
    face.MabatakiDsp(10);
    EXPECT_TRUE(Shows(FaceBitmap::EyeOpen));
}

TEST_F(Face, AnimationStepMovesTheFaceBelowThePanelAndShowsTheMouth) {
    face.Animate(10, 0);
    EXPECT_EQ(face.y(), main.Frame().y() + 65 + 65);
    EXPECT_TRUE(Shows(FaceBitmap::MouthO));
    EXPECT_TRUE(Shows(FaceBitmap::EyeOpen));
}

TEST_F(Face, StandsBesideTheMainWindowAndHandsTheKeyboardBack) {
    FaceWindow fresh(&main.window, [] { return 65; });
    EXPECT_EQ(fresh.pos(), QPoint(main.Frame().right() + 1 - 180, main.Frame().y() + 65));

    face.show();
    face.move(face.x(), 0);
    face.activateWindow();
    // Activated, the face moves below the panel and the main window takes the keyboard.
    EXPECT_TRUE(QTest::qWaitFor([&] { return face.y() == main.Frame().y() + 65; }, 2000));
    EXPECT_TRUE(WaitActive(main.window));
    EXPECT_FALSE(face.isActiveWindow());
}

TEST_F(Face, ScalesWithTheWindowKeepingItsProportions) {
    face.resize(200, 150);
    face.VisemeDsp(1);
    const QImage shot = face.grab().toImage();
    const QColor board = Of(bitmaps, FaceBitmap::Face00).pixelColor(0, 0);
    // 150 pixels high: the picture is 150 wide, centred, with the board's colour beside it.
    EXPECT_EQ(shot.pixelColor(10, 75), board);
    EXPECT_EQ(shot.pixelColor(189, 75), board);
    EXPECT_NE(shot.pixelColor(100, 75), board);
}

// A missing picture stops the loading with one message; the pictures before it are kept
// and the face goes on working with what it has.
TEST(FaceLoading, AMissingPictureIsReportedOnceAndTheRestStayEmpty) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    RegisterFaceResources();
    for (FaceBitmap kept : {FaceBitmap::Face00, FaceBitmap::MouthA, FaceBitmap::MouthI}) {
        ASSERT_TRUE(QFile::copy(QStringLiteral(":/face/") + FaceBitmapName(kept),
                                dir.filePath(FaceBitmapName(kept))));
    }
    // The fifth is there but the fourth is not: loading stops at the fourth.
    ASSERT_TRUE(QFile::copy(QStringLiteral(":/face/MOUTH_E"), dir.filePath("MOUTH_E")));

    FakeHost host;
    FaceWindow face;
    EXPECT_FALSE(face.LoadBitmaps(host, dir.path() + u'/'));
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_TRUE(host.messages[0].endsWith(QStringLiteral("Could not load or display bitmap")));
    for (int i = 0; i < kFaceBitmapCount; ++i)
        EXPECT_EQ(face.Bitmaps()[static_cast<size_t>(i)].isNull(), i >= 3) << i;

    const QImage base = Rgb(Of(face.Bitmaps(), FaceBitmap::Face00));
    face.VisemeDsp(0); // its mouth is missing: the base face stays
    face.MabatakiDsp(0);
    EXPECT_EQ(face.Picture(), base);
    face.VisemeDsp(2);
    EXPECT_NE(face.Picture(), base);
}

TEST(FaceLoading, NoPicturesAtAllLeaveAnEmptyFaceThatStillAnimates) {
    QTemporaryDir dir;
    FakeHost host;
    FaceWindow face;
    const QImage before = face.Picture();
    EXPECT_FALSE(face.LoadBitmaps(host, dir.path() + u'/'));
    EXPECT_EQ(host.messages.size(), 1);
    face.Animate(2, 0);
    face.EyeDsp(0);
    EXPECT_EQ(face.Picture(), before);
}

} // namespace
