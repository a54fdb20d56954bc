/*
 * Builds a modal font dialog from a face combo box, a point spin box, a list of common sizes and a
 * sample label. The list feeds the spin box, and face and size changes both redraw the sample. The
 * chosen face lives in face_, apart from the combo box. SetChoice presets face and size with the
 * combo box and list signals blocked, so a face that is not installed stays in face_. Apply emits
 * Applied without closing; OK and Cancel close through accept and reject.
 */
#include "app/window/fontchooser.h"

#include "app/window/qtmeasurer.h"
#include "model/settings.h"

#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

constexpr int kMinPoints = 1;
// The top size is shared with the settings' maximum font size.
constexpr int kMaxPoints = kMaxFontSize;
constexpr int kSamplePoints = 20;
constexpr int kListedSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 32, 36, 40, 48, 60, 72};

} // namespace

FontChooser::FontChooser(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("フォント"));

    faces_ = new QFontComboBox(this);
    faces_->setObjectName(QStringLiteral("FontFace"));
    faces_->setFontFilters(QFontComboBox::AllFonts);
    // Not editable, so a face can only be picked from the installed list.
    faces_->setEditable(false);

    size_ = new QSpinBox(this);
    size_->setObjectName(QStringLiteral("FontSize"));
    size_->setRange(kMinPoints, kMaxPoints);
    size_->setSuffix(QStringLiteral(" pt"));

    sizes_ = new QListWidget(this);
    for (int points : kListedSizes)
        sizes_->addItem(QString::number(points));
    // The list is kept as narrow as the spin box above it.
    sizes_->setMaximumWidth(size_->sizeHint().width());

    sample_ = new QLabel(this);
    sample_->setObjectName(QStringLiteral("FontSample"));
    sample_->setText(QStringLiteral("12+3.4 筆算"));
    sample_->setAlignment(Qt::AlignCenter);
    sample_->setFrameShape(QFrame::StyledPanel);
    // The sample shows the face in a fixed space, whatever size is chosen.
    sample_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    sample_->setMinimumWidth(320);
    sample_->setFixedHeight(90);

    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
    buttons->button(QDialogButtonBox::Apply)->setText(QStringLiteral("適用(&A)"));
    buttons->button(QDialogButtonBox::Apply)->setObjectName(QStringLiteral("FontApply"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("フォント名:"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("サイズ:"), this), 0, 1);
    grid->addWidget(faces_, 1, 0, Qt::AlignTop);
    grid->addWidget(size_, 1, 1);
    grid->addWidget(sizes_, 2, 1);
    grid->addWidget(sample_, 2, 0);
    grid->addWidget(buttons, 3, 0, 1, 2);

    connect(faces_, &QFontComboBox::currentFontChanged, this, [this](const QFont& font) {
        face_ = font.family();
        ShowSample();
    });
    connect(size_, &QSpinBox::valueChanged, this, [this] { ShowSample(); });
    connect(sizes_, &QListWidget::currentTextChanged, this,
            [this](const QString& text) { size_->setValue(text.toInt()); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons->button(QDialogButtonBox::Apply), &QPushButton::clicked, this,
            &FontChooser::Applied);
}

void FontChooser::SetChoice(const QString& face, int points) {
    face_ = face;
    {
        // Blocked so that showing the substitute face does not overwrite face_ with its family.
        const QSignalBlocker quiet(faces_);
        // The face the board draws with when this one is not installed.
        faces_->setCurrentFont(BoardQFont({face, points}, this));
    }
    {
        const QSignalBlocker quietList(sizes_);
        // A size not listed, for example 13, leaves no item selected; 14 selects its item. The
        // blocker stops the list from writing the spin box.
        sizes_->clearSelection();
        const auto found = sizes_->findItems(QString::number(points), Qt::MatchExactly);
        if (!found.isEmpty()) sizes_->setCurrentItem(found.front());
    }
    // The spin box is set last, so it ends at points. ShowSample below also covers the case where
    // the value did not change and no signal fired.
    size_->setValue(points);
    ShowSample();
}

int FontChooser::Points() const {
    return size_->value();
}

void FontChooser::ShowSample() {
    // Large sizes are shown smaller, so that the sample fits its space.
    QFont font = BoardQFont({face_, std::min(Points(), kSamplePoints)}, this);
    sample_->setFont(font);
}
