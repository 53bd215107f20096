/*
 * Sizes and places children in equal cells. The size queries turn the child count into columns and
 * rows, and SetCells does so again for one axis at a time to position the children. With a
 * flexible constraint the row count depends on the current width, so the width has to be settled
 * before the height is asked for or the cells are placed.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <cmath>

namespace engine {
namespace {
// Rounds up, so a part-filled line counts: 7 children in lines of 3 give (7 + 2) / 3 = 3.
int CeilDiv(int a, int b) {
    return b > 0 ? (a + b - 1) / b : a;
}
} // namespace

int GridLayoutGroup::ColumnsFitting() const {
    float width = OwnSize().x - PaddingAlong(0);
    // One spacing is added because n cells have only n - 1 gaps: width 430, cells of 100 and
    // spacing 10 give 440 / 110 = 4 columns. The 0.001 keeps an exact fit from rounding down to 3.
    int n =
        static_cast<int>(std::floor((width + spacing_.x + 0.001f) / (cellSize_.x + spacing_.x)));
    return std::max(1, n);
}

// A flexible grid can shrink to a single column. Vertically the minimum equals the preferred
// height, since the rows follow from the columns.
float GridLayoutGroup::LayoutMinSize(int axis) {
    int n = static_cast<int>(LayoutChildren().size());
    if (axis == 0) {
        int cols = constraint_ == GridConstraint::FixedColumnCount ? constraintCount_
                   : constraint_ == GridConstraint::FixedRowCount  ? CeilDiv(n, constraintCount_)
                                                                   : 1;
        return PaddingAlong(0) + cellSize_.x * cols + spacing_.x * std::max(0, cols - 1);
    }
    return LayoutPreferredSize(1);
}

float GridLayoutGroup::LayoutPreferredSize(int axis) {
    int n = static_cast<int>(LayoutChildren().size());
    if (axis == 0) {
        // A flexible grid prefers a nearly square shape: 10 children ask for ceil(3.16) = 4
        // columns.
        int cols = constraint_ == GridConstraint::FixedColumnCount ? constraintCount_
                   : constraint_ == GridConstraint::FixedRowCount
                       ? CeilDiv(n, constraintCount_)
                       : static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        return PaddingAlong(0) + cellSize_.x * cols + spacing_.x * std::max(0, cols - 1);
    }
    int rows = constraint_ == GridConstraint::FixedColumnCount ? CeilDiv(n, constraintCount_)
               : constraint_ == GridConstraint::FixedRowCount  ? constraintCount_
                                                               : CeilDiv(n, ColumnsFitting());
    return PaddingAlong(1) + cellSize_.y * rows + spacing_.y * std::max(0, rows - 1);
}

void GridLayoutGroup::SetCells(int axis) {
    auto children = LayoutChildren();
    int n = static_cast<int>(children.size());
    // Without children the upper bounds of the clamps below would be 0, under their lower bound of
    // 1, which std::clamp does not allow.
    if (n == 0) return;
    Vec2 size = OwnSize();
    int cellsX = 1, cellsY = 1;
    if (constraint_ == GridConstraint::FixedColumnCount) {
        cellsX = constraintCount_;
        cellsY = CeilDiv(n, cellsX);
    } else if (constraint_ == GridConstraint::FixedRowCount) {
        cellsY = constraintCount_;
        cellsX = CeilDiv(n, cellsY);
    } else {
        cellsX = ColumnsFitting();
        float height = size.y - PaddingAlong(1);
        cellsY = std::max(1, static_cast<int>(std::floor((height + spacing_.y + 0.001f) /
                                                         (cellSize_.y + spacing_.y))));
    }
    // perMain is how many children go in one line along the start axis. The actual counts leave
    // out empty cells, so 2 children in a grid 4 columns wide are aligned as a block of 2.
    int perMain = 0, actualX = 0, actualY = 0;
    if (startAxis_ == GridAxis::Horizontal) {
        perMain = cellsX;
        actualX = std::clamp(cellsX, 1, n);
        actualY = std::clamp(cellsY, 1, CeilDiv(n, perMain));
    } else {
        perMain = cellsY;
        actualY = std::clamp(cellsY, 1, n);
        actualX = std::clamp(cellsX, 1, CeilDiv(n, perMain));
    }
    Vec2 required{actualX * cellSize_.x + (actualX - 1) * spacing_.x,
                  actualY * cellSize_.y + (actualY - 1) * spacing_.y};
    float start = StartOffset(axis, axis == 0 ? required.x : required.y);
    // This relies on the order of GridCorner: odd values are the right corners, 2 and 3 the lower
    // ones.
    int corner = static_cast<int>(startCorner_);
    for (int i = 0; i < n; ++i) {
        int px = startAxis_ == GridAxis::Horizontal ? i % perMain : i / perMain;
        int py = startAxis_ == GridAxis::Horizontal ? i / perMain : i % perMain;
        // Mirrors the column within the used block: with 4 columns, column 0 becomes 3.
        if (corner % 2 == 1) px = actualX - 1 - px;
        if (corner / 2 == 1) py = actualY - 1 - py;
        if (axis == 0)
            SetChildAlongAxis(children[i], 0, start + (cellSize_.x + spacing_.x) * px, cellSize_.x);
        else
            SetChildAlongAxis(children[i], 1, start + (cellSize_.y + spacing_.y) * py, cellSize_.y);
    }
}

std::unique_ptr<Component> GridLayoutGroup::Clone() const {
    auto c = std::make_unique<GridLayoutGroup>();
    CopyGroupTo(*c);
    c->cellSize_ = cellSize_;
    c->spacing_ = spacing_;
    c->startCorner_ = startCorner_;
    c->startAxis_ = startAxis_;
    c->constraint_ = constraint_;
    c->constraintCount_ = constraintCount_;
    return c;
}

} // namespace engine
