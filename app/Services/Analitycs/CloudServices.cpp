#include "Services/Analitycs/CloudServices.h"

namespace Korrin::Analytics {

void CloudServices::SendEndGameEvent(const std::string& gameName, float minutes) {
  if (Instance) Instance->SendEndGame(gameName, minutes);
}

}  // namespace Korrin::Analytics
