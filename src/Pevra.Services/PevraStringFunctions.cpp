#include "PevraStringFunctions.h"

#include <algorithm>
#include <vector>

namespace Pevra {

int PevraStringFunctions::DamerauLevenshteinDistance(const QString& string1, const QString& string2)
{
    // distance[i][j] is that between the first i characters of the one text and the first j of the other.
    std::vector distance(string1.size() + 1, std::vector<int>(string2.size() + 1));
    for (int i = 0; i <= string1.size(); ++i) {
        for (int j = 0; j <= string2.size(); ++j) {
            auto& least = distance[i][j];
            if (i == 0 || j == 0) {
                least = i + j;
                continue;
            }
            const int cost = string1[i - 1] == string2[j - 1] ? 0 : 1;
            least = std::min({distance[i - 1][j] + 1, distance[i][j - 1] + 1, distance[i - 1][j - 1] + cost});
            if (i > 1 && j > 1 && string1[i - 1] == string2[j - 2] && string1[i - 2] == string2[j - 1])
                least = std::min(least, distance[i - 2][j - 2] + cost);
        }
    }
    return distance.back().back();
}

} // namespace Pevra
