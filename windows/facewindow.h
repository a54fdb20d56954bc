#pragma once

#include "windows/companionplacement.h"

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

class Notifier;

// The mascot's pictures, in the order they are loaded.
enum class FaceBitmap { Face00, MouthA, MouthI, MouthU, MouthE, MouthO, MouthN, EyeOpen, EyeClose };
inline constexpr int kFaceBitmapCount = 9;

using FaceBitmaps = std::array<QImage, kFaceBitmapCount>;

// Makes the pictures compiled into the program reachable under :/face/; safe to call again.
void RegisterFaceResources();

// The resource name of a picture ("FACE00", "MOUTH_A", ...).
QString FaceBitmapName(FaceBitmap bitmap);

// Loads the nine pictures from folder (the program's resources by default), in order. The
// first that cannot be loaded is reported with "Could not load or display bitmap" and ends
// the loading: the pictures before it are kept, the others stay empty.
FaceBitmaps LoadFaceBitmaps(Notifier& notifier, const QString& folder = QStringLiteral(":/face/"));

// The mascot face "◇ピモリンだよ。<F4>": a small window beside the board whose face
// blinks and changes its mouth on the main window's timer, so that it seems to talk.
class FaceWindow : public QWidget {
    Q_OBJECT
public:
    // mainWindow is the window the face stands beside and gives the focus back to;
    // panelOffset gives the height of the main window's settings panel (0 or kPanelHeight)
    // at the time of asking. The face is not shown here: the owner shows it.
    explicit FaceWindow(QWidget* mainWindow = nullptr, std::function<int()> panelOffset = {});

    // LoadFaceBitmaps, then the base face is drawn.
    bool LoadBitmaps(Notifier& notifier, const QString& folder = QStringLiteral(":/face/"));
    void SetBitmaps(const FaceBitmaps& bitmaps);
    const FaceBitmaps& Bitmaps() const { return bitmaps_; }

    // Places the window (top = main top + panel, left = main right - 180) and draws the
    // base face.
    void FormCreate();

    // Draws the base face, then the mouth of code 0..10 (2 A, 4 E, 6 I, 7 U, 10 O, 0 N);
    // any other code leaves the face's own mouth.
    void VisemeDsp(int code);
    // 0 closes the eyes, 1 opens them; the picture is repainted at once either way.
    void EyeDsp(int state);
    // A blink: eyes closed for milliseconds (on the calling thread), then open again.
    void MabatakiDsp(int milliseconds);
    // One step of the main window's animation: the face moves down to kTalkingDrop below
    // the panel, blinks for blinkMilliseconds and shows the mouth of visemeCode.
    void Animate(int visemeCode, int blinkMilliseconds = 100);

    // The picture as drawn now, at its own size (128 x 128).
    const QImage& Picture() const { return picture_; }

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormActivate();
    void Draw(FaceBitmap bitmap, QPoint at);
    int PanelOffset() const { return panelOffset_ ? panelOffset_() : 0; }

    QPointer<QWidget> mainWindow_;
    std::function<int()> panelOffset_;
    FaceBitmaps bitmaps_;
    QImage picture_;
    QWidget* image_ = nullptr;
    bool applicationActivated_ = false;
};
