#pragma once

#include "framework/core/singleton.h"

namespace Chainkeep {

/// The mode bar's page of offerings: one row for each reinforcement of the common skills. The rows are made,
/// and a new player is told of them, on the first visit.
class OfferingSceneManager final : public Tova::SingletonComponent<OfferingSceneManager> {
 public:
  static constexpr const char* LAYER_NAME = "Offering";

  /// The template must add an OfferingContent.
  OfferingSceneManager(Node& contentRoot, Template contentTemplate)
      : contentRoot(contentRoot), contentTemplate(std::move(contentTemplate)) {}

 private:
  void Start() override;
  void Initialize();
  Task<> DoTutorial();

  Node& contentRoot;
  Template contentTemplate;
  bool isInitialized = false;
};

/// It needs an ICollectionHome.
void BuildOfferingScene(Node& scene);

}  // namespace Chainkeep
