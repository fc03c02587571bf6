#pragma once

#include <map>
#include <string>

#include "engine/base/Callback.h"
#include "engine/scene/System.h"

/// Where a publisher's advertising and age-compliance services would plug in. This build has none: requests are logged,
/// nothing is contacted, and no reward arrives unless something calls `Deliver`.
class PublisherServices : public engine::System {
 public:
  using MessageHandler = engine::Callback<void(const std::string& eventId)>;

  static PublisherServices& Get() { return System::Get<PublisherServices>(); }

  void ShowFirstInterstitial() const;
  void ShowSecondInterstitial() const;
  void ShowTreasureBox() const;
  void ShowRewarded(const std::string& callbackObject, const std::string& callbackMethod,
                    const std::string& param) const;
  /// Its result would arrive as a message with this id.
  void ShowRewardedVideo(const std::string& eventId) const;

  /// Both say whether they succeeded.
  bool Register(const std::string& eventId, MessageHandler handler);
  bool Unregister(const std::string& eventId);
  /// Passes a message from the platform to whoever registered its id.
  void Deliver(const std::string& eventId) const;

  bool showsAgeLoadingPanel = true;
  bool showsAgeLog = true;

 private:
  std::map<std::string, MessageHandler> handlers_;
};
