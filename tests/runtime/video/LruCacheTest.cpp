/*
 * Fills caches of two entries to pin down which entry leaves when a third key comes, and that a
 * lookup counts as a use.
 */
#include <gtest/gtest.h>

#include "runtime/video/LruCache.h"

namespace {

TEST(LruCache, ForgetsTheLeastRecentlyUsed) {
  rt::LruCache<int> cache(2);
  cache.insert("a", 1);
  cache.insert("b", 2);
  ASSERT_NE(cache.find("a"), nullptr);  // now "b" is the oldest
  cache.insert("c", 3);
  EXPECT_EQ(cache.size(), 2u);
  EXPECT_EQ(cache.find("b"), nullptr);
  ASSERT_NE(cache.find("a"), nullptr);
  EXPECT_EQ(*cache.find("a"), 1);
  ASSERT_NE(cache.find("c"), nullptr);
  EXPECT_EQ(*cache.find("c"), 3);
}

TEST(LruCache, InsertingAKnownKeyReplacesItWithoutEvicting) {
  rt::LruCache<int> cache(2);
  cache.insert("a", 1);
  cache.insert("b", 2);
  EXPECT_EQ(cache.insert("a", 10), 10);
  EXPECT_EQ(cache.size(), 2u);
  // Storing "a" again adds no third entry, so "b" keeps its place although the cache is full.
  ASSERT_NE(cache.find("b"), nullptr);
  EXPECT_EQ(*cache.find("a"), 10);
}

}  // namespace
