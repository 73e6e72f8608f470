#include "platform/common/recording_services.h"

#include "runtime/json.h"

namespace vq {

void RecordingAds::configure(bool child_directed, bool non_personalized) {
  calls_.push_back("configure child_directed=" + std::to_string(child_directed ? 1 : 0) +
                   " non_personalized=" + std::to_string(non_personalized ? 1 : 0));
}

void RecordingAds::init(std::string_view unit_id) {
  calls_.push_back("init " + std::string(unit_id));
}

void RecordingAds::init(std::string_view unit_id, std::string_view app_id) {
  calls_.push_back("init " + std::string(unit_id) + " " + std::string(app_id));
}

void RecordingAds::banner_move(double x, double y) {
  calls_.push_back("banner_move " + json::number(x) + " " + json::number(y));
}

void RecordingAds::banner_add(std::string_view unit_id, int size_kind, double x, double y) {
  calls_.push_back("banner_add " + std::string(unit_id) + " " + std::to_string(size_kind) + " " +
                   json::number(x) + " " + json::number(y));
}

}  // namespace vq
