#pragma once
// A trigger that, in every frame of contact, sets GameMaster's playthrough to the one this Zudoz loaded from the
// slot file: the medicine raises the file's and GameMaster's, not Zudoz's. Never drawn.
#include "runtime/core/Instance.h"

class Zudoz;

class Adjuster : public rt::Instance {
  RT_OBJECT(Adjuster, rt::Instance)
 public:
  static void describe(rt::TypeBuilder<Adjuster>& t) { t.collision(&Adjuster::touch); }

  void onCreate() override;
  void touch(Zudoz& zudoz);
};
