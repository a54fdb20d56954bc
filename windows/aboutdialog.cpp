/*
 * Builds the version-information dialog by hand at a fixed size. A coloured band across the top
 * holds a small icon and the labels marked for it; the body below holds a larger icon, the
 * remaining labels, a word-wrapped licence line and an OK button that accepts the dialog. The
 * labels come from one table, which gives each its object name, geometry, text, colour, point
 * size, weight and whether it sits on the band. ShowModal creates the dialog on the stack and runs
 * it modally, so it is destroyed once it is closed.
 */
#include "windows/aboutdialog.h"

#include "windows/facewindow.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr QSize kClientSize(193, 171);
constexpr int kBandHeight = 73;
constexpr QRgb kPaleYellow = 0xFFFFE1;
constexpr QRgb kBand = 0xCDEBFF;
constexpr QRgb kBlue = 0x0000FF;
constexpr QRgb kNavy = 0x000080;
constexpr QRgb kTeal = 0x008080;
constexpr QRgb kGreen = 0x008000;
constexpr QRgb kBlack = 0x000000;

// One label in the table. Its geometry is relative to the band when inBand is set, and to the
// dialog otherwise.
struct Text {
    const char* name;
    QRect geometry;
    const char16_t* text;
    QRgb color;
    int points;
    bool bold;
    bool inBand;
};

const Text kTexts[] = {
    {"Heading", {8, 3, 150, 14}, u"《筆算 計算器》", kBlack, 8, false, true},
    {"ProductName", {8, 17, 100, 30}, u"hissan", kBlue, 18, true, true},
    {"Version", {110, 27, 60, 18}, u"Ver 3.01", kNavy, 9, true, true},
    {"Credit", {8, 52, 178, 16}, u"© hissan 開発チーム", kTeal, 8, false, true},
    {"MakerName", {46, 79, 142, 16}, u"hissan 開発チーム", kGreen, 9, true, false},
    {"MinorVersion", {46, 100, 70, 16}, u"3.01.0", kBlack, 8, false, false},
};

// The licence under which the program may be shared and changed.
constexpr QRect kLicenceGeometry(8, 128, 178, 38);
constexpr char16_t kLicenceText[] =
    u"GNU GPL 第3版以降 (GPL-3.0-or-later) のもとで自由に再配布・改変できます。無保証です。";

// Without autoFillBackground, a plain widget does not paint its Window colour, and the colour
// would not show.
void SetColors(QWidget* widget, QRgb background) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(background));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// The mascot's face stands for the product's icon.
QLabel* MakeIcon(QWidget* parent, const QRect& geometry) {
    // Registration comes before the image is loaded from the ":/face/" resource path.
    RegisterFaceResources();
    auto* icon = new QLabel(parent);
    icon->setGeometry(geometry);
    const QImage face(QStringLiteral(":/face/") + FaceBitmapName(FaceBitmap::Face00));
    // If the image cannot be loaded, the label stays empty but keeps its place and size.
    if (!face.isNull()) {
        // Scaled to fit the label's box with its proportions kept, so a non-square image leaves a
        // margin on one side.
        icon->setPixmap(QPixmap::fromImage(
            face.scaled(geometry.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    }
    return icon;
}

} // namespace

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutDialog"));
    setWindowTitle(QStringLiteral("バージョン情報"));
    setModal(true);
    setFixedSize(kClientSize);
    SetColors(this, kPaleYellow);

    auto* band = new QFrame(this);
    band->setObjectName(QStringLiteral("Band"));
    band->setGeometry(0, 0, kClientSize.width(), kBandHeight);
    SetColors(band, kBand);
    // MakeIcon sets no object name, so each icon is named here; like the labels, they can then be
    // found by objectName.
    MakeIcon(band, QRect(165, 6, 22, 22))->setObjectName(QStringLiteral("SmallIcon"));
    MakeIcon(this, QRect(8, 82, 32, 32))->setObjectName(QStringLiteral("Icon"));

    for (const Text& t : kTexts) {
        // The cast gives both branches of the conditional the same pointer type.
        auto* label =
            new QLabel(QString::fromUtf16(t.text), t.inBand ? static_cast<QWidget*>(band) : this);
        label->setObjectName(QLatin1String(t.name));
        label->setGeometry(t.geometry);
        QFont font = label->font();
        font.setPointSize(t.points);
        font.setBold(t.bold);
        label->setFont(font);
        // Only the label's WindowText colour is changed in its own palette, so the label's
        // background still comes from the widget it sits on.
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor::fromRgb(t.color));
        label->setPalette(palette);
    }

    auto* licence = new QLabel(QString::fromUtf16(kLicenceText), this);
    licence->setObjectName(QStringLiteral("Licence"));
    licence->setGeometry(kLicenceGeometry);
    licence->setWordWrap(true);
    QFont small = licence->font();
    small.setPointSize(7);
    licence->setFont(small);

    // As the default button with focus, Enter clicks it, and the click closes the box through
    // OkClick.
    auto* ok = new QPushButton(QStringLiteral("Ｏ Ｋ"), this);
    ok->setObjectName(QStringLiteral("OkButton"));
    ok->setGeometry(120, 98, 66, 25);
    ok->setDefault(true);
    ok->setAutoDefault(true);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, &AboutDialog::OkClick);
}

void AboutDialog::ShowModal(QWidget* parent) {
    AboutDialog box(parent);
    box.exec();
}

void AboutDialog::OkClick() {
    accept();
}
