import QtQuick
import Cardroom.Shell

TextField {
    objectName: "Password"
    icon: "lock"
    placeholderText: "환전 비밀번호"
    echoMode: TextInput.Password
}
