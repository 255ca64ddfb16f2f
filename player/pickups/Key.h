#pragma once
// A small key lying about the halls: Zudoz's touch or the sword's strike takes it and he carries one key more
// (the HUD shows that he has some). Keys are not saved, so a new Zudoz carries none. It shows one of four keys,
// chosen when it is made; it places no marker, keeps its depth and is silent.
#include "runtime/core/Instance.h"

class Sword;
class Zudoz;

class Key : public rt::Instance {
  RT_OBJECT(Key, rt::Instance)
 public:
  static void describe(rt::TypeBuilder<Key>& t);

  Key();
  void onCreate() override;

 private:
  void touched(Zudoz& zudoz);
  void struck(Sword& sword);
};
