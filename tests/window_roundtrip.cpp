// Whatever the panel, the menus, the keys and the conditions window leave behind, the file
// written at close starts the next run in the same state.

#include "window_harness.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Everything a user can see of the settings.
struct Seen {
    // One number for each kSettingKeys entry that has a number member, in table order.
    std::vector<int> persisted;
    QString face;
    bool panel;
    // The checked state of twelve named checkboxes, in the order Look lists them.
    std::vector<bool> boxes;
    // The checked state of five menu actions.
    std::vector<bool> marks;
    int panelPlace;
    int joukenPlace;
    QString stepMode;

    // The defaulted comparison checks every field in declaration order, which EXPECT_EQ in the
    // test relies on.
    bool operator==(const Seen&) const = default;
};

// gtest prints a Seen through this in its failure messages.
void PrintTo(const Seen& seen, std::ostream* os) {
    for (int v : seen.persisted)
        *os << v << ' ';
    *os << "| " << seen.panel << " | ";
    for (bool b : seen.boxes)
        *os << b;
    *os << " | ";
    for (bool b : seen.marks)
        *os << b;
    *os << " | " << seen.panelPlace << ' ' << seen.joukenPlace << ' '
        << seen.stepMode.toStdString();
}

// One case: name for the test name, ini for the first file, and steps for the actions between the
// two starts.
struct Sequence {
    const char* name;
    const char* ini;
    std::function<void(WindowTest&)> steps;
};

class RoundTrip : public WindowTest, public ::testing::WithParamInterface<Sequence> {
public:
    Seen Look() {
        Seen seen;
        // The window's bounds are taken from the window itself only when it closes.
        Settings now = S();
        // The copy gets the live bounds so that persisted matches what the close will write.
        now.LEFT = window->x();
        now.TOP = window->y();
        now.HEIGHT = window->height();
        now.WIDTH = window->width();
        for (const SettingKey& k : kSettingKeys) {
            // Entries without a number member are skipped; the font name goes into face instead.
            if (k.number) seen.persisted.push_back(now.*k.number);
        }
        seen.face = S().FONTNAME;
        seen.panel = Panel().isVisible();
        for (const char* name : {"CarriesBox", "BorrowsBox", "LineBreakBox", "RendoBox",
                                 "RoundingBox", "StepBeepBox", "AutoStepBox", "ManualStepBox",
                                 "UntilExactBox", "ToPlaceBox", "ReferenceLinesBox", "LabelsBox"})
            seen.boxes.push_back(Box(name)->isChecked());
        const MainMenus& m = window->Menus();
        for (QAction* a : {m.panelMain, m.panelPopup, m.jk1stMain, m.jk1stPopup, m.stepMain})
            seen.marks.push_back(a->isChecked());
        // The panel's place box and the Spin place box are read separately.
        seen.panelPlace = PanelControl<QSpinBox>("PlaceBox")->value();
        seen.joukenPlace = Spin("PlaceBox")->value();
        seen.stepMode = qobject_cast<QLabel*>(Panel().Control("StepMode"))->text();
        return seen;
    }
};

TEST_P(RoundTrip, TheNextStartLooksTheSame) {
    const Sequence& sequence = GetParam();
    // Start with the case's file, act, then look.
    Start(sequence.ini);
    sequence.steps(*this);
    Settle();
    const Seen before = Look();
    // CloseAndRead writes the file, and Start with no text then reads that file, so an equal Seen
    // means the state came back whole.
    CloseAndRead();
    Start();
    EXPECT_EQ(Look(), before);
}

// Clicks a panel control and settles, so that its effect is in place for the next step.
void Click(WindowTest& t, const char* panelControl) {
    QTest::mouseClick(t.PanelControl(panelControl), Qt::LeftButton);
    WindowTest::Settle();
}

INSTANTIATE_TEST_SUITE_P(
    Actions, RoundTrip,
    ::testing::Values(Sequence{"keys", "",
                               [](WindowTest& w) {
                                   WindowTest& t = w;
                                   // O appears twice, so the font size moves two steps.
                                   for (int key : {Qt::Key_A, Qt::Key_S, Qt::Key_L, Qt::Key_Q,
                                                   Qt::Key_M, Qt::Key_O, Qt::Key_O, Qt::Key_T})
                                       t.Key(key);
                                   t.Key(Qt::Key_Up, Qt::ControlModifier);
                                   t.Key(Qt::Key_Up, Qt::ControlModifier);
                                   t.Key(Qt::Key_P, Qt::ControlModifier);
                                   t.Key(Qt::Key_J, Qt::ControlModifier | Qt::AltModifier);
                               }},
                      Sequence{"panel", "[FORMPOS]\nPANELFLAG=1\nWIDTH=900\n",
                               [](WindowTest& w) {
                                   WindowTest& t = w;
                                   for (const char* control :
                                        {"CarriesToggle", "LineBreakToggle", "ReferenceLinesToggle",
                                         "Shou0Button", "Whiteboard", "MojiSmallButton"})
                                       Click(t, control);
                                   t.PanelControl<QSpinBox>("PlaceBox")->setValue(4);
                                   // The remaining steps use the conditions window's boxes and
                                   // spin after this button.
                                   Click(t, "DivisionConditionsButton");
                                   t.Box("RoundingBox")->click();
                                   t.Box("RendoBox")->click();
                                   t.Box("StepBeepBox")->click();
                                   t.Box("AutoStepBox")->click();
                                   t.Spin("StepTimeBox")->setValue(15);
                               }},
                      Sequence{"until exact and back", "[SPEED]\nPNTDSPFLAG00=3\n",
                               [](WindowTest& w) {
                                   WindowTest& t = w;
                                   // Until exact and a Ctrl+Down, then a division is answered and
                                   // B pressed.
                                   t.Box("UntilExactBox")->click();
                                   t.Key(Qt::Key_Down, Qt::ControlModifier);
                                   t.Type("7/3=");
                                   t.Key(Qt::Key_B);
                               }},
                      Sequence{"menus", "",
                               [](WindowTest& w) {
                                   WindowTest& t = w;
                                   // Choose picks a menu entry by its visible text.
                                   t.Choose(QStringLiteral("設定パネルを表示/非表示(&P)"));
                                   t.Choose(QStringLiteral("フォント大きく(&O)"));
                                   t.Choose(QStringLiteral("条件ボックスを起動時に表示"));
                                   t.Choose(QStringLiteral("画面既定値サイズ(&D)"));
                                   t.Box("ManualStepBox")->click();
                                   t.Box("AutoStepBox")->click();
                                   t.Box("LineBreakBox")->click();
                               }}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

} // namespace
