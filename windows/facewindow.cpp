/*
 * Shows the mascot's face in a small window beside the board and animates it by pasting pictures
 * onto one 128 x 128 canvas. LoadFaceBitmaps reads the nine pictures in enum order. SetBitmaps
 * stores them, takes the window colour from the face's corner and draws the base face. Draw pastes
 * one picture onto picture_, and FaceImage paints picture_ scaled into the window. Animate runs
 * one talking step: it drops the window, blinks while blocking the calling thread, then redraws
 * the base face with a mouth from kVisemes.
 */
#include "windows/facewindow.h"

#include "render/drawcontext.h"
#include "windows/companionwindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QThread>

// The pictures are compiled into the GUI library; a static library's resources are
// registered only when something refers to them.
void RegisterFaceResources() {
    Q_INIT_RESOURCE(face);
}

namespace {

// Indexed by the FaceBitmap value, so the order must match the enum's: FACE00 is Face00 and
// EYE_CLOSE is EyeClose.
constexpr const char* kBitmapNames[kFaceBitmapCount] = {
    "FACE00",  "MOUTH_A", "MOUTH_I",  "MOUTH_U",   "MOUTH_E",
    "MOUTH_O", "MOUTH_N", "EYE_OPEN", "EYE_CLOSE",
};

constexpr QSize kPictureSize(128, 128);
constexpr QSize kClientSize(132, 132);
constexpr QSize kMinimumSize(96, 96);
// Top-left corner on the canvas where EyeOpen and EyeClose are pasted.
constexpr QPoint kEyes(35, 56);

struct Viseme {
    int code;
    FaceBitmap mouth;
    QPoint at;
};

// Maps a viseme code to a mouth picture and its top-left corner on the canvas. For example, code 4
// pastes MouthE at (46, 87). A code with no entry, such as 3, pastes nothing, so the base face's
// own mouth stays.
constexpr Viseme kVisemes[] = {
    {0, FaceBitmap::MouthN, {52, 90}}, {2, FaceBitmap::MouthA, {45, 90}},
    {4, FaceBitmap::MouthE, {46, 87}}, {6, FaceBitmap::MouthI, {45, 90}},
    {7, FaceBitmap::MouthU, {50, 88}}, {10, FaceBitmap::MouthO, {50, 90}},
};

const QImage& Get(const FaceBitmaps& bitmaps, FaceBitmap which) {
    return bitmaps[static_cast<size_t>(which)];
}

// The image control: the picture stretched to the window, keeping its proportions, centred.
class FaceImage : public QWidget {
public:
    FaceImage(const QImage& picture, QWidget* parent) : QWidget(parent), picture_(picture) {
        setObjectName(QStringLiteral("Picture"));
        // Opaque painting is declared because paintEvent fills the whole rect itself before
        // drawing.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Qt passes FaceWindow's palette down to this child, so this is the colour SetBitmaps took
        // from the face's corner.
        painter.fillRect(rect(), palette().window());
        if (picture_.isNull()) return;
        // Example: in a 200 x 132 window the 128 x 128 picture becomes 132 x 132 and sits at x =
        // (200 - 132) / 2 = 34, y = 0. The strips beside it keep the fill above.
        const QSize size = picture_.size().scaled(this->size(), Qt::KeepAspectRatio);
        const QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2),
                           size);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, picture_);
    }

private:
    // Refers to the parent's canvas rather than holding a copy, so each paint shows what Draw last
    // pasted.
    const QImage& picture_;
};

} // namespace

QString FaceBitmapName(FaceBitmap bitmap) {
    return QLatin1String(kBitmapNames[static_cast<int>(bitmap)]);
}

FaceBitmaps LoadFaceBitmaps(Notifier& notifier, const QString& folder) {
    RegisterFaceResources();
    FaceBitmaps bitmaps;
    for (int i = 0; i < kFaceBitmapCount; ++i) {
        // The folder is prefixed with no separator, so it must end in '/', as the default
        // ":/face/" does.
        QImage image(folder + QLatin1String(kBitmapNames[i]));
        if (image.isNull()) {
            notifier.Message(QStringLiteral("Could not load or display bitmap"),
                             QGuiApplication::applicationDisplayName(), Notifier::Icon::None);
            // The pictures after the failing one stay null; Draw skips null pictures, so the face
            // simply lacks them.
            break;
        }
        bitmaps[static_cast<size_t>(i)] = std::move(image);
    }
    return bitmaps;
}

FaceWindow::FaceWindow(QWidget* mainWindow, std::function<int()> panelOffset)
    : QWidget(mainWindow, kCompanionWindowFlags), mainWindow_(mainWindow),
      panelOffset_(std::move(panelOffset)), picture_(kPictureSize, QImage::Format_RGB32) {
    setObjectName(QStringLiteral("FaceWindow"));
    setWindowTitle(QStringLiteral("◇ピモリンだよ。<F4>"));
    // Wide enough for the whole title; the picture is scaled to the window and the board's
    // colour shows beside it.
    resize(TitleFittingWidth(*this, kClientSize.width()), kClientSize.height());
    setMinimumSize(kMinimumSize);
    MarkAsCompanion(*this);
    picture_.fill(Qt::black);
    image_ = new FaceImage(picture_, this);
    image_->setGeometry(rect());

    // Starts true if the application is already active. The lambda only ever sets it true, so once
    // true it stays true.
    applicationActivated_ = QGuiApplication::applicationState() == Qt::ApplicationActive;
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive) applicationActivated_ = true;
            });
    // bitmaps_ is still empty here, so Draw skips the face and the canvas stays black until
    // SetBitmaps.
    FormCreate();
}

bool FaceWindow::LoadBitmaps(Notifier& notifier, const QString& folder) {
    SetBitmaps(LoadFaceBitmaps(notifier, folder));
    // Loading stops at the first failure and EyeClose is loaded last, so this is true only when
    // all nine pictures loaded.
    return !bitmaps_.back().isNull();
}

void FaceWindow::SetBitmaps(const FaceBitmaps& bitmaps) {
    bitmaps_ = bitmaps;
    // Around a picture scaled into a window of other proportions the board's colour shows.
    const QImage& face = Get(bitmaps_, FaceBitmap::Face00);
    QPalette palette = this->palette();
    // A null face, as after a failed load, gives black.
    palette.setColor(QPalette::Window, face.isNull() ? QColor(Qt::black) : face.pixelColor(0, 0));
    setPalette(palette);
    Draw(FaceBitmap::Face00, QPoint(0, 0));
    image_->update();
}

void FaceWindow::FormCreate() {
    if (mainWindow_) {
        const QRect main = mainWindow_->frameGeometry();
        // Left edge 180 px in from the main window's right edge; top just under the settings panel
        // when it shows.
        move(main.x() + main.width() - 180, main.y() + PanelOffset());
    }
    Draw(FaceBitmap::Face00, QPoint(0, 0));
}

void FaceWindow::Draw(FaceBitmap bitmap, QPoint at) {
    const QImage& image = Get(bitmaps_, bitmap);
    // A missing picture draws nothing, and the canvas keeps what it had.
    if (image.isNull()) return;
    QPainter painter(&picture_);
    painter.drawImage(at, image);
}

void FaceWindow::VisemeDsp(int code) {
    // Redrawing the whole base face first wipes the previous mouth and any pasted eyes, so only
    // one mouth ever shows.
    Draw(FaceBitmap::Face00, QPoint(0, 0));
    for (const Viseme& v : kVisemes) {
        if (v.code == code) Draw(v.mouth, v.at);
    }
    image_->update();
}

void FaceWindow::EyeDsp(int state) {
    // Any other state pastes nothing but still repaints.
    if (state == 0) Draw(FaceBitmap::EyeClose, kEyes);
    if (state == 1) Draw(FaceBitmap::EyeOpen, kEyes);
    // At once, not later: a blink is shown while the thread waits.
    image_->repaint();
}

void FaceWindow::MabatakiDsp(int milliseconds) {
    EyeDsp(0);
    // Blocks the calling thread for the whole blink; zero or a negative value skips the wait, so
    // the eyes close and open at once.
    if (milliseconds > 0) QThread::msleep(static_cast<unsigned long>(milliseconds));
    EyeDsp(1);
}

void FaceWindow::Animate(int visemeCode, int blinkMilliseconds) {
    // Drops the window kTalkingDrop below its resting height; FormActivate lifts it back.
    if (mainWindow_) move(x(), mainWindow_->frameGeometry().y() + PanelOffset() + kTalkingDrop);
    MabatakiDsp(blinkMilliseconds);
    // VisemeDsp redraws the base face over the EyeOpen just pasted, so after Animate the eyes are
    // the base face's own.
    VisemeDsp(visemeCode);
}

void FaceWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
    QWidget::changeEvent(event);
}

void FaceWindow::resizeEvent(QResizeEvent* event) {
    // Keeps the picture control covering the whole window, so the picture scales with every
    // resize.
    image_->setGeometry(rect());
    QWidget::resizeEvent(event);
}

void FaceWindow::FormActivate() {
    if (!mainWindow_) return;
    move(x(), mainWindow_->frameGeometry().y() + PanelOffset());
    // Focus goes back to the board only once the application has been active at least once.
    if (applicationActivated_) ReturnFocusToBoard(mainWindow_);
}
