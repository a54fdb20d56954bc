#pragma once

#include "app/board.h"
#include "app/stepplayer.h"

#include <QWidget>

// The blackboard: replays the visible part of the recorded list and draws the blinking
// cursor box over it.
class BoardWidget : public QWidget {
    Q_OBJECT
public:
    BoardWidget(Board& board, const StepPlayer& player, QWidget* parent = nullptr);

signals:
    void FirstPainted();
    void LeftClicked();
    void WheelUp();
    void WheelDown();
    // Shift+wheel, or a sideways wheel: the drawing moves by a column.
    void WheelLeft();
    void WheelRight();

public:
    // How far a drawing wider than the board is scrolled to the left, in pixels.
    void SetHorizontalOffset(int pixels);
    int HorizontalOffset() const { return hOffset_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    Board& board_;
    const StepPlayer& player_;
    bool painted_ = false;
    int hOffset_ = 0;
};
