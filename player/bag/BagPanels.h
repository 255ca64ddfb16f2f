#pragma once
// The bag's three panels, one family: Stats, Inventory and Items are its rows, tabs one above the other at the
// right edge of the view. A tap on a tab, or its key (J, L, K), expands it and collapses the other two; the
// expanded one tapped again collapses. Stats draws the bag's backdrop with the level, the medicine and the
// garden key, and expanded the character's nine values; Items and Inventory expanded hold the slots that put
// an owned item into the left hand or a weapon into the right one (and Items the return bell's button). Every
// panel ends itself at the first end of a frame in which Zudoz stands anywhere but where the bag was opened,
// by however little he moved, and the two slot panels take their slots with them.
#include "assets/texts/Bilingual.h"
#include "runtime/core/Instance.h"

// What a panel differs in: its row of the family's table.
struct PanelRow {
  double fromViewTop;  // its place: 760 px from the view's left edge, this far from its top
  double tab;          // its tab, a sub-image of spr_StatsSymbol
  double expanded;     // `active` once it is expanded
  rt::Key key;
  texts::Bilingual label;
};

class BagPanel : public rt::Instance {
  RT_OBJECT(BagPanel, rt::Instance)
 public:
  double active = 0;          // 0 collapsed, 1 expanded (the slot panels: 1 asked for, 2 with its slots)
  double aimX = 0, aimY = 0;  // where Zudoz stood when the bag was opened

  static void describe(rt::TypeBuilder<BagPanel>& t) { RT_FIELDS(t, active, aimX, aimY); }

  void onCreate() override;
  void onTapReleased() override;
  void onKeyReleased(rt::Key key) override;

  // Takes its place at the right edge of the view.
  void pinToView();

 protected:
  explicit BagPanel(const PanelRow& row);
  // What a collapse by its own tab takes away.
  virtual void collapsed() {}
  // Zudoz is gone or stands anywhere but where he stood when the bag was opened.
  bool zudozMoved() const;
  // The tab and its label 30 px above it.
  void drawTab();

 private:
  // A tap on the tab or its key, while the bag is open: collapsed, it expands, and every other panel
  // collapses and every slot goes; expanded, it collapses.
  void tabbed();

  const PanelRow& row_;
};

// The character sheet, and the bag's backdrop. Expanded, it also keeps one map page button for every map
// piece he owns that has a place on the backdrop's hem.
class Stats final : public BagPanel {
  RT_OBJECT(Stats, BagPanel)
 public:
  double hasMed = 0;  // the medicine count, as the slot file held it when the bag was opened
  double hasKey = 0;  // the garden key, likewise

  static void describe(rt::TypeBuilder<Stats>& t) { RT_FIELDS(t, hasMed, hasKey); }

  Stats();
  void onCreate() override;
  void onEndFrame() override;
  void onDraw() override;

 private:
  void keepMapButtons() const;
};

struct SlotChoice;
struct SlotPanelRow;

// Items and Inventory: a tab whose expansion is made into slots at its next end of frame.
class SlotPanel : public BagPanel {
  RT_OBJECT(SlotPanel, BagPanel)
 public:
  void onEndFrame() override;
  void onDestroy() override;
  void onDraw() override;

 protected:
  explicit SlotPanel(const SlotPanelRow& row);

 private:
  void collapsed() override;
  void makeSlots();
  void clearSlots() const;

  const SlotPanelRow& row_;
};

class Inventory final : public SlotPanel {
  RT_OBJECT(Inventory, SlotPanel)
 public:
  Inventory();
};

class Items final : public SlotPanel {
  RT_OBJECT(Items, SlotPanel)
 public:
  Items();
};
