#pragma once
// The tree pages by their PageIndex: the first page of each range and how many
// pages it has. Everything that names a page uses these.
namespace pages {

constexpr int kRoot = 0;
constexpr int kConnectionCommon = 1;
constexpr int kConnectionFirst = 2; // connections 1..8: pages 2..9
constexpr int kGprsCommon = 10;
constexpr int kServerFirst = 11; // servers 1..3: pages 11..13
constexpr int kClock = 14;
constexpr int kPower = 15;
constexpr int kPerimeterFirst = 16; // perimeters 1..4: pages 16..19
constexpr int kInputCommon = 20;
constexpr int kInputFirst = 21; // inputs 1..16: pages 21..36
constexpr int kOutputCommon = 37;
constexpr int kOutputFirst = 38; // relay 1, relay 2, outputs 1..5: pages 38..44
constexpr int kScenarios = 45;
constexpr int kProfileCommon = 46;
constexpr int kProfileFirst = 47; // profiles 1..8: pages 47..54
constexpr int kSystemParameters = 55;
constexpr int kCount = 56;

// The depth of each page's node in the tree: the root, its 13 children, and
// the children of the connections (2..9), GPRS (11..13), inputs (21..36),
// outputs (38..45) and profiles (47..54).
constexpr int treeDepth(int pageIndex) {
    if (pageIndex == kRoot)
        return 0;
    const bool child = (pageIndex >= 2 && pageIndex <= 9) || (pageIndex >= 11 && pageIndex <= 13) ||
                       (pageIndex >= 21 && pageIndex <= 36) ||
                       (pageIndex >= 38 && pageIndex <= 45) || (pageIndex >= 47 && pageIndex <= 54);
    return child ? 2 : 1;
}

} // namespace pages
