#pragma once

namespace velto {

// The item component of a recycling list's template. The list calls Setup whenever it places the
// item at a list position, with that position's index; indices from the total count upward are
// possible for a row past the last one, and an item must accept them.
class IVeltoScrollPoolItem {
public:
    virtual ~IVeltoScrollPoolItem() = default;
    virtual void Setup(int index) = 0;

protected:
    IVeltoScrollPoolItem() = default;
    IVeltoScrollPoolItem(const IVeltoScrollPoolItem&) = default;
    IVeltoScrollPoolItem& operator=(const IVeltoScrollPoolItem&) = default;
};

}  // namespace velto
