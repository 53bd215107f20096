#pragma once
// Children in a grid of equal cells, filled row by row (or column by column) from a start corner;
// the column or row count is free (as many as fit) or fixed.
#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 CellSize() const { return cellSize_; }
    void SetCellSize(Vec2 s) { cellSize_ = s, SetDirty(); }
    Vec2 Spacing() const { return spacing_; }
    void SetSpacing(Vec2 s) { spacing_ = s, SetDirty(); }
    void SetStartCorner(GridCorner c) { startCorner_ = c, SetDirty(); }
    void SetStartAxis(GridAxis a) { startAxis_ = a, SetDirty(); }
    void SetConstraint(GridConstraint c, int count = 2) {
        constraint_ = c, constraintCount_ = std::max(1, count), SetDirty();
    }

    float LayoutMinSize(int axis) override;
    float LayoutPreferredSize(int axis) override;
    void SetLayoutHorizontal() override { SetCells(0); }
    void SetLayoutVertical() override { SetCells(1); }
    std::unique_ptr<Component> Clone() const override;

private:
    int ColumnsFitting() const;
    void SetCells(int axis);
    Vec2 cellSize_{100, 100}, spacing_{0, 0};
    GridCorner startCorner_ = GridCorner::UpperLeft;
    GridAxis startAxis_ = GridAxis::Horizontal;
    GridConstraint constraint_ = GridConstraint::Flexible;
    int constraintCount_ = 2;
};

} // namespace engine
