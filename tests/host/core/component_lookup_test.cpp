// Finding components on an object and below it: by a final class (an exact type match) and by a
// base class (any subclass), in depth-first child order, skipping destroyed components
// and, unless asked, inactive objects.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/scene.h"
#include "support/test_engine.h"

namespace host {
namespace {

class Tagged : public Component {
  DL_COMPONENT(Tagged)
 public:
  explicit Tagged(std::string name) : label(std::move(name)) {}
  std::string label;
};

class Marker final : public Tagged {
  DL_COMPONENT(Marker)
 public:
  using Tagged::Tagged;
};

class Beacon final : public Tagged {
  DL_COMPONENT(Beacon)
 public:
  using Tagged::Tagged;
};

// Final but without a declaration of its own: found by its exact type all the same.
class Quiet final : public Tagged {
 public:
  using Tagged::Tagged;
};

template <class T>
std::string Labels(const std::vector<T*>& found) {
  std::string out;
  for (const T* c : found) out += (out.empty() ? "" : " ") + c->label;
  return out;
}

class ComponentLookupTest : public ::testing::Test {
 protected:
  // root (marker a, beacon b, tagged c)
  //   left (marker d)        inactive: hidden (marker e)
  //     deep (beacon f, marker g)
  void SetUp() override {
    root.AddComponent<Marker>("a");
    root.AddComponent<Beacon>("b");
    root.AddComponent<Tagged>("c");
    left.AddComponent<Marker>("d");
    hidden.AddComponent<Marker>("e");
    hidden.SetActive(false);
    deep.AddComponent<Beacon>("f");
    deep.AddComponent<Marker>("g");
  }
  testing_support::TestEngine engine;
  Scene& scene = engine.Load("lookup");
  SceneObject& root = scene.CreateObject("Root");
  SceneObject& left = scene.CreateObject("Left", &root.transform());
  SceneObject& hidden = scene.CreateObject("Hidden", &root.transform());
  SceneObject& deep = scene.CreateObject("Deep", &left.transform());
};

TEST_F(ComponentLookupTest, FinalTypesMatchExactlyAndBaseTypesMatchEverySubclass) {
  struct Case {
    const char* what;
    std::string found;
    const char* expected;
  };
  const Case cases[] = {
      {"markers on the root", Labels(root.GetComponents<Marker>()), "a"},
      {"every tagged on the root", Labels(root.GetComponents<Tagged>()), "a b c"},
      {"markers below, active only", Labels(root.GetComponentsInChildren<Marker>()), "a d g"},
      {"markers below, inactive too", Labels(root.GetComponentsInChildren<Marker>(true)), "a d g e"},
      {"beacons below", Labels(root.GetComponentsInChildren<Beacon>()), "b f"},
      {"every tagged below", Labels(root.GetComponentsInChildren<Tagged>(true)), "a b c d f g e"},
      {"from an inactive object", Labels(hidden.GetComponentsInChildren<Marker>()), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.found, c.expected) << c.what;
  EXPECT_EQ(deep.GetComponent<Marker>()->label, "g");
  EXPECT_EQ(deep.GetComponent<Tagged>()->label, "f");
}

TEST_F(ComponentLookupTest, AFinalClassWithoutItsOwnDeclarationIsToldFromItsBase) {
  SceneObject& mixed = scene.CreateObject("Mixed");
  mixed.AddComponent<Tagged>("t");
  mixed.AddComponent<Quiet>("q");
  mixed.AddComponent<Marker>("m");
  EXPECT_EQ(Labels(mixed.GetComponents<Quiet>()), "q");
  EXPECT_EQ(Labels(mixed.GetComponents<Marker>()), "m");
  EXPECT_EQ(Labels(mixed.GetComponents<Tagged>()), "t q m");
  EXPECT_EQ(mixed.GetComponent<Quiet>()->label, "q");
  EXPECT_EQ(mixed.GetComponent<Beacon>(), nullptr);
}

TEST_F(ComponentLookupTest, DestroyedComponentsAreNotFound) {
  scene.Destroy(*left.GetComponent<Marker>());
  scene.Destroy(*root.GetComponent<Beacon>());
  engine.Frames(1);
  EXPECT_EQ(Labels(root.GetComponentsInChildren<Marker>()), "a g");
  EXPECT_EQ(Labels(root.GetComponentsInChildren<Tagged>()), "a c f g");
  EXPECT_EQ(root.GetComponent<Beacon>(), nullptr);
}

TEST_F(ComponentLookupTest, ActiveInHierarchyFollowsEveryAncestor) {
  EXPECT_TRUE(deep.activeInHierarchy());
  left.SetActive(false);
  EXPECT_FALSE(deep.activeInHierarchy());
  EXPECT_EQ(Labels(root.GetComponentsInChildren<Marker>()), "a");
  left.SetActive(true);
  root.SetActive(false);
  EXPECT_FALSE(deep.activeInHierarchy());
  root.SetActive(true);
  deep.transform().SetParent(&hidden.transform());
  EXPECT_FALSE(deep.activeInHierarchy()) << "moved under an inactive object";
  EXPECT_TRUE(left.activeInHierarchy());
}

}  // namespace
}  // namespace host
