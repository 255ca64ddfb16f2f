#pragma once
// A pit. Its solid flag is its state: closed (solid) it holds walkers up, so enemies keep out of it and no one
// walks onto it; open it lets Zudoz fall in. It closes while he is far and opens as he comes near (his own end
// of frame opens the pits round him too); stepping onto its middle swallows him, and he climbs out at his last
// safe spot with half his hearts. A push block that comes to rest on it fills it, and both are gone.
#include "runtime/core/Instance.h"

class MoveableBlock;
class Zudoz;

class Hole : public rt::Instance {
  RT_OBJECT(Hole, rt::Instance)
 public:
  static void describe(rt::TypeBuilder<Hole>& t);
  Hole();
  void onCreate() override;
  void onEndFrame() override;
  void onDraw() override;  // the lid while closed, the dark shaft while open

  bool isOpen() const { return !solid; }
  void setOpen(bool open) { solid = !open; }

 private:
  void swallow(Zudoz& z);
  void fill(MoveableBlock& block);
};
