#pragma once
// The attribution SDK as the game sees it, and its local stand-in that appends every ad-revenue
// record as one JSON line to attribution.jsonl in the data folder.
#include <string>
#include <vector>

namespace services {

struct AdRevenueRecord {
    std::string Source; // the mediation SDK's source identifier
    double Revenue = 0;
    std::string Currency;
    std::string Network;
    std::string AdUnit;
    std::string Placement;
};

class IAttribution {
public:
    virtual ~IAttribution() = default;
    virtual void Initialize(const std::string& appToken, const std::string& environment,
                            const std::string& logLevel) = 0;
    virtual void TrackAdRevenue(const AdRevenueRecord& record) = 0;
};

class JsonLinesAttribution : public IAttribution {
public:
    explicit JsonLinesAttribution(std::string fileName = "attribution.jsonl");
    void Initialize(const std::string& appToken, const std::string& environment,
                    const std::string& logLevel) override;
    void TrackAdRevenue(const AdRevenueRecord& record) override;
    bool IsInitialized() const { return initialized_; }
    const std::vector<AdRevenueRecord>& Records() const { return records_; }

private:
    std::string fileName_, appToken_, environment_;
    bool initialized_ = false;
    std::vector<AdRevenueRecord> records_;
};

} // namespace services
