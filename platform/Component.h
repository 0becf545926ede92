#pragma once
#include <vector>

#include "Object.h"

// An object with an owner. The owner destroys the components it owns when it is destroyed,
// the last created first; a component destroyed earlier leaves its owner's list by itself.
class TComponent : public TObject {
public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  TComponent* Owner() const { return owner_; }
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int index) const { return components_.at(static_cast<std::size_t>(index)); }

protected:
  // Destroys every owned component now; derived destructors call it while their own
  // state is still whole.
  void DestroyComponents();

private:
  TComponent* owner_ = nullptr;
  std::vector<TComponent*> components_;
};
