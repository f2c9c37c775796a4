<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CAIBox</name>
    <message>
        <source>DeviceName</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>IPAddress</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>DeviceInfomation</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>ChannelName</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>ConnectState</source>
        <translation>连接状态</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>EditDevice</source>
        <translation>编辑设备</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>All Networks</source>
        <translation>所有网络</translation>
    </message>
    <message>
        <source>Save AIBox DeviceConnInfo Failed,Fail number:</source>
        <translation>保存 AIBox 设备连接信息失败,失败编号:</translation>
    </message>
    <message>
        <source>Get AIBox Enable Failed,Fail number:</source>
        <translation>获取 AIBox 启用状态失败,失败编号:</translation>
    </message>
    <message>
        <source>Not log in</source>
        <translation>未登录</translation>
    </message>
    <message>
        <source>Ununited</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Incorrect user name or password</source>
        <translation>用户名或密码错误</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Search Device Failed,Fail number:</source>
        <translation>搜索设备失败,失败编号:</translation>
    </message>
    <message>
        <source>Get DigChannel Number Failed,Fail number:</source>
        <translation>获取数字通道数失败,失败编号:</translation>
    </message>
    <message>
        <source>Get AIBox DeviceConnInfo,Fail number:</source>
        <translation>获取 AIBox 设备连接信息,失败编号:</translation>
    </message>
    <message>
        <source>Please Choose data First</source>
        <translation>请先选择数据</translation>
    </message>
    <message>
        <source>Please Choose the Place of adding</source>
        <translation>请选择添加的位置</translation>
    </message>
    <message>
        <source>Please Choose Empty Item</source>
        <translation>请选择空项</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>添加设备</translation>
    </message>
    <message>
        <source>Device had been existed</source>
        <translation>设备已存在</translation>
    </message>
    <message>
        <source>Please Choose Edit Item First</source>
        <translation>请先选择要编辑的项</translation>
    </message>
    <message>
        <source>Please Choose Not Empty Item</source>
        <translation>请选择非空项</translation>
    </message>
    <message>
        <source>Edit Device</source>
        <translation>编辑设备</translation>
    </message>
    <message>
        <source>Please Choose Delete Item First</source>
        <translation>请先选择要删除的项</translation>
    </message>
    <message>
        <source>This Item Is Empty,don&apos;t need to delete</source>
        <translation>该项为空,无需删除</translation>
    </message>
</context>
<context>
    <name>CAIBoxConfigDlg</name>
    <message>
        <source>Remote Channel:</source>
        <translation>远程通道:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>协议:</translation>
    </message>
    <message>
        <source>DeviceIP:</source>
        <translation>设备 IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口:</translation>
    </message>
    <message>
        <source>UserName:</source>
        <translation>用户名:</translation>
    </message>
    <message>
        <source>PassWord:</source>
        <translation>密码:</translation>
    </message>
    <message>
        <source>Intelligent Analysis:</source>
        <translation>智能分析:</translation>
    </message>
    <message>
        <source>Algorithm rule:</source>
        <translation>算法规则:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please input a valid IP address</source>
        <translation>请输入有效的 IP 地址</translation>
    </message>
    <message>
        <source>The port must be between 1 and 65535</source>
        <translation>端口必须在 1 到 65535 之间</translation>
    </message>
    <message>
        <source>The remote channel must be 1 or more</source>
        <translation>远程通道必须大于等于 1</translation>
    </message>
</context>
<context>
    <name>CALarmSetWidget</name>
    <message>
        <source>Video Loss</source>
        <translation>视频丢失</translation>
    </message>
    <message>
        <source>Exteranl</source>
        <translation>外部报警</translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Video Analyse</source>
        <translation>视频分析</translation>
    </message>
    <message>
        <source>Video Blind</source>
        <translation>视频遮挡</translation>
    </message>
    <message>
        <source>Disk Full</source>
        <translation>磁盘满</translation>
    </message>
    <message>
        <source>Disk Error</source>
        <translation>磁盘错误</translation>
    </message>
    <message>
        <source>Human Detect</source>
        <translation>人形检测</translation>
    </message>
    <message>
        <source>Face Detect</source>
        <translation>人脸检测</translation>
    </message>
    <message>
        <source>Please select an available channel!</source>
        <translation>请选择一个可用通道!</translation>
    </message>
    <message>
        <source>Device does not support!</source>
        <translation>设备不支持!</translation>
    </message>
    <message>
        <source>Get channel alarm configuration failed!</source>
        <translation>获取通道报警配置失败!</translation>
    </message>
    <message>
        <source>Save Success!</source>
        <translation>保存成功!</translation>
    </message>
    <message>
        <source>Save Failed!</source>
        <translation>保存失败!</translation>
    </message>
</context>
<context>
    <name>CAboutDialog</name>
    <message>
        <source>Name:</source>
        <translation>名称:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本:</translation>
    </message>
    <message>
        <source>Release Date:</source>
        <translation>发布日期:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>邮箱:</translation>
    </message>
    <message>
        <source>HomePage:</source>
        <translation>主页:</translation>
    </message>
    <message>
        <source>Ostrom Helpline:</source>
        <translation>Ostrom 服务热线:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CAccountDialog</name>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>Unknown Error!</source>
        <translation>未知错误!</translation>
    </message>
    <message>
        <source>The User is Existing!</source>
        <translation>该用户已存在!</translation>
    </message>
    <message>
        <source>This Group is Existing!</source>
        <translation>该组已存在!</translation>
    </message>
    <message>
        <source>The User is not Existing!</source>
        <translation>该用户不存在!</translation>
    </message>
    <message>
        <source>The Password is Error!</source>
        <translation>密码错误!</translation>
    </message>
    <message>
        <source>The User is Reserved!</source>
        <translation>该用户为保留用户!</translation>
    </message>
</context>
<context>
    <name>CAddDeviceDialog</name>
    <message>
        <source>Modify Device</source>
        <translation>修改设备</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>添加设备</translation>
    </message>
    <message>
        <source>IP/Domain</source>
        <translation>IP/域名</translation>
    </message>
    <message>
        <source>Cloud ID</source>
        <translation>云 ID</translation>
    </message>
    <message>
        <source>Add Mode</source>
        <translation>添加方式</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>%1 cannot be empty</source>
        <translation>%1 不能为空</translation>
    </message>
    <message>
        <source>%1 is too long</source>
        <translation>%1 过长</translation>
    </message>
    <message>
        <source>Please select a group</source>
        <translation>请选择分组</translation>
    </message>
</context>
<context>
    <name>CAddViewProjectDlg</name>
    <message>
        <source>Add View</source>
        <translation>添加视图</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称:</translation>
    </message>
    <message>
        <source>Input view name please</source>
        <translation>请输入视图名称</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Input view name!</source>
        <translation>输入视图名称!</translation>
    </message>
    <message>
        <source>View name</source>
        <translation>视图名称</translation>
    </message>
    <message>
        <source>Maximum character limit is</source>
        <translation>最大字符数为</translation>
    </message>
    <message>
        <source>View name can&apos;t contains American single quotes!</source>
        <translation>视图名称不能包含英文单引号!</translation>
    </message>
</context>
<context>
    <name>CAlarmChnlDefinedUint</name>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>IO Alarm</source>
        <translation>IO 报警</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
</context>
<context>
    <name>CAlarmConfigNewPlanWidget</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Describe</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>源</translation>
    </message>
    <message>
        <source>Linkage</source>
        <translation>联动</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CAlarmConfigPanel</name>
    <message>
        <source>cAlarmConfigPanel</source>
        <translation>报警配置面板</translation>
    </message>
    <message>
        <source>Arm or Disarm</source>
        <translation>布防或撤防</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Please select a device first!</source>
        <translation>请先选择设备!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>成功!</translation>
    </message>
    <message>
        <source>Save Failed!</source>
        <translation>保存失败!</translation>
    </message>
</context>
<context>
    <name>CAlarmConfigWidget</name>
    <message>
        <source>Global Config</source>
        <translation>全局配置</translation>
    </message>
</context>
<context>
    <name>CAlarmDefinedChannelUnit</name>
    <message>
        <source>CAlarmDefinedChannelUnit</source>
        <translation>CAlarmDefinedChannelUnit</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>文本标签</translation>
    </message>
    <message>
        <source>RadioButton</source>
        <translation>单选按钮</translation>
    </message>
</context>
<context>
    <name>CAlarmDefinedPanel</name>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Arm Settings</source>
        <translation>布防设置</translation>
    </message>
</context>
<context>
    <name>CAlarmDefinedUnit</name>
    <message>
        <source>Disarm</source>
        <translation>撤防</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>布防</translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Camera Masking</source>
        <translation>视频遮挡</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>视频丢失</translation>
    </message>
    <message>
        <source>IO Alarm</source>
        <translation>IO 报警</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
</context>
<context>
    <name>CAlarmGlobalConfigWidget</name>
    <message>
        <source>Motion Detect</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Camera Masking</source>
        <translation>视频遮挡</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>视频丢失</translation>
    </message>
    <message>
        <source>IO Alarm</source>
        <translation>IO 报警</translation>
    </message>
    <message>
        <source>Video Analyse</source>
        <translation>视频分析</translation>
    </message>
    <message>
        <source>Human Detect</source>
        <translation>人形检测</translation>
    </message>
    <message>
        <source>Face Detect</source>
        <translation>人脸检测</translation>
    </message>
    <message>
        <source>Disk Full</source>
        <translation>磁盘满</translation>
    </message>
    <message>
        <source>Disk Error</source>
        <translation>磁盘错误</translation>
    </message>
    <message>
        <source>Alarm occurs, start the video record</source>
        <translation>发生报警时开始录像</translation>
    </message>
    <message>
        <source>PreRecord:</source>
        <translation>预录:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>AlarmAddress:</source>
        <translation>报警地址:</translation>
    </message>
    <message>
        <source>AlarmID:</source>
        <translation>报警 ID:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>The settings could not be saved!</source>
        <translation>无法保存设置!</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>成功!</translation>
    </message>
    <message>
        <source>Select Sound File</source>
        <translation>选择声音文件</translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation>声音文件</translation>
    </message>
</context>
<context>
    <name>CAlarmIOConfig</name>
    <message>
        <source>Alarm Input</source>
        <translation>报警输入</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>报警输出</translation>
    </message>
</context>
<context>
    <name>CAlarmInfoWidget</name>
    <message>
        <source>Untreated</source>
        <translation>未处理</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>清空列表</translation>
    </message>
    <message>
        <source>Log Number</source>
        <translation>日志数量</translation>
    </message>
</context>
<context>
    <name>CAlarmInputConfig</name>
    <message>
        <source>CAlarmInputConfig</source>
        <translation>CAlarmInputConfig</translation>
    </message>
    <message>
        <source>AlarmType</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Normal Close</source>
        <translation>常闭</translation>
    </message>
    <message>
        <source>Normal Open</source>
        <translation>常开</translation>
    </message>
    <message>
        <source>Local Alarm</source>
        <translation>本地报警</translation>
    </message>
    <message>
        <source>IPC Alarm</source>
        <translation>IPC 报警</translation>
    </message>
    <message>
        <source>This channel has no alarm input</source>
        <translation>该通道没有报警输入</translation>
    </message>
</context>
<context>
    <name>CAlarmLinkDelegate</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>CAlarmLinkPanel</name>
    <message>
        <source>CAlarmLinkPanel</source>
        <translation>CAlarmLinkPanel</translation>
    </message>
    <message>
        <source>Link Config</source>
        <translation>联动配置</translation>
    </message>
    <message>
        <source>Link List</source>
        <translation>联动列表</translation>
    </message>
    <message>
        <source>Link Device</source>
        <translation>联动设备</translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Preset Point</source>
        <translation>预置点</translation>
    </message>
    <message>
        <source>Stay Time</source>
        <translation>停留时间</translation>
    </message>
    <message>
        <source>IO Alarm</source>
        <translation>IO 报警</translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Camera Masking</source>
        <translation>视频遮挡</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>视频丢失</translation>
    </message>
    <message>
        <source>Unknown Device</source>
        <translation>未知设备</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>CAlarmLinkWidget</name>
    <message>
        <source>CAlarmLinkWidget</source>
        <translation>CAlarmLinkWidget</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Alam Sound</source>
        <translation>报警声音</translation>
    </message>
    <message>
        <source>Sound Path</source>
        <translation>声音路径</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Max Window</source>
        <translation>最大化窗口</translation>
    </message>
    <message>
        <source>Window Alarm Tip</source>
        <translation>窗口报警提示</translation>
    </message>
    <message>
        <source>Show Video</source>
        <translation>显示视频</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Catch Pic</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Leaf</source>
        <translation>叶节点</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation>云台联动</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>报警时间</translation>
    </message>
    <message>
        <source>HH:mm:ss</source>
        <translation>HH:mm:ss</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Ignored Time</source>
        <translation>忽略时间</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预置点</translation>
    </message>
    <message>
        <source>Cruise</source>
        <translation>巡航</translation>
    </message>
    <message>
        <source>The sound file path is too long!</source>
        <translation>声音文件路径过长!</translation>
    </message>
    <message>
        <source>Select Sound File</source>
        <translation>选择声音文件</translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation>声音文件</translation>
    </message>
</context>
<context>
    <name>CAlarmLinkagePanel</name>
    <message>
        <source>CAlarmLinkagePanel</source>
        <translation>CAlarmLinkagePanel</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>时间段</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>报警输出</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延时</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>轮巡</translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation>云台联动</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>写日志</translation>
    </message>
    <message>
        <source>Show Message</source>
        <translation>显示消息</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>发送邮件</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>蜂鸣器</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>电话报告</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>报警声音</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预置点</translation>
    </message>
    <message>
        <source>Cruise</source>
        <translation>巡航</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>The time of alarmout delay must be more than the 10!</source>
        <translation>报警输出延时必须大于 10!</translation>
    </message>
    <message>
        <source>The time of alarmout delay must be less than the 3000!</source>
        <translation>报警输出延时必须小于 3000!</translation>
    </message>
    <message>
        <source>The time of record delay must be more than the 10!</source>
        <translation>录像延时必须大于 10!</translation>
    </message>
    <message>
        <source>The time of record delay must be less than the 300!</source>
        <translation>录像延时必须小于 300!</translation>
    </message>
</context>
<context>
    <name>CAlarmOutputConfig</name>
    <message>
        <source>CAlarmOutputConfig</source>
        <translation>CAlarmOutputConfig</translation>
    </message>
    <message>
        <source>AlarmMode</source>
        <translation>报警模式</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CAlarmPageBase</name>
    <message>
        <source>Lowest</source>
        <translation>最低</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>较低</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中等</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>较高</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>很高</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>最高</translation>
    </message>
</context>
<context>
    <name>CAlarmPeriod</name>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>CAlarmPeriod</source>
        <translation>CAlarmPeriod</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Week Plan</source>
        <translation>周计划</translation>
    </message>
    <message>
        <source>%1: at most four periods a day</source>
        <translation>%1: 每天最多四个时间段</translation>
    </message>
</context>
<context>
    <name>CAlarmPeriodWeekDayWidget</name>
    <message>
        <source>Section Limit</source>
        <translation>时间段限制</translation>
    </message>
</context>
<context>
    <name>CAlarmPromptConfig</name>
    <message>
        <source>Camera Masking:</source>
        <translation>视频遮挡:</translation>
    </message>
    <message>
        <source>Camera Masking File</source>
        <translation>视频遮挡文件</translation>
    </message>
    <message>
        <source>Motion Detect:</source>
        <translation>移动侦测:</translation>
    </message>
    <message>
        <source>Motion Detect File</source>
        <translation>移动侦测文件</translation>
    </message>
    <message>
        <source>Video Loss:</source>
        <translation>视频丢失:</translation>
    </message>
    <message>
        <source>Video Loss File</source>
        <translation>视频丢失文件</translation>
    </message>
    <message>
        <source>Disk Full:</source>
        <translation>磁盘满:</translation>
    </message>
    <message>
        <source>Disk Full File</source>
        <translation>磁盘满文件</translation>
    </message>
    <message>
        <source>Disk Error:</source>
        <translation>磁盘错误:</translation>
    </message>
    <message>
        <source>Disk Error File</source>
        <translation>磁盘错误文件</translation>
    </message>
    <message>
        <source>External:</source>
        <translation>外部报警:</translation>
    </message>
    <message>
        <source>External File</source>
        <translation>外部报警文件</translation>
    </message>
    <message>
        <source>Link video type:</source>
        <translation>联动视频类型:</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>辅码流</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>打开视频</translation>
    </message>
    <message>
        <source>Loop Play</source>
        <translation>循环播放</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>试听</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
</context>
<context>
    <name>CAppStartup</name>
    <message>
        <source>The client log could not be read and was kept as %1. A new log was started.</source>
        <translation>客户端日志无法读取,已保存为 %1。已新建日志。</translation>
    </message>
    <message>
        <source>The client log cannot be written at present and is full: new entries are lost until it can be written again.</source>
        <translation>客户端日志当前无法写入且已满: 在恢复写入之前,新的日志条目将会丢失。</translation>
    </message>
</context>
<context>
    <name>CAreaSelect</name>
    <message>
        <source>Area Selection Setting</source>
        <translation>区域选择设置</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>UnSelect</source>
        <translation>取消选择</translation>
    </message>
</context>
<context>
    <name>CBackupWidget</name>
    <message>
        <source>Database Backup</source>
        <translation>数据库备份</translation>
    </message>
    <message>
        <source>Backup data path:</source>
        <translation>备份数据路径:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Recovery data path:</source>
        <translation>恢复数据路径:</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Record Backup</source>
        <translation>录像备份</translation>
    </message>
    <message>
        <source>Record file:</source>
        <translation>录像文件:</translation>
    </message>
    <message>
        <source>Save avi File path:</source>
        <translation>AVI 文件保存路径:</translation>
    </message>
    <message>
        <source>H26x to avi Convert</source>
        <translation>H26x 转 AVI</translation>
    </message>
    <message>
        <source>path name can&apos;t contains American single quotes!</source>
        <translation>路径名不能包含英文单引号!</translation>
    </message>
    <message>
        <source>browse folder</source>
        <translation>浏览文件夹</translation>
    </message>
    <message>
        <source>Look up File</source>
        <translation>查找文件</translation>
    </message>
    <message>
        <source>Record File</source>
        <translation>录像文件</translation>
    </message>
    <message>
        <source>please select file path</source>
        <translation>请选择文件路径</translation>
    </message>
    <message>
        <source>The user&apos;s data folder does not exist</source>
        <translation>该用户的数据文件夹不存在</translation>
    </message>
    <message>
        <source>Backup data failed: %1</source>
        <translation>备份数据失败: %1</translation>
    </message>
    <message>
        <source>Backup data succeed</source>
        <translation>备份数据成功</translation>
    </message>
    <message>
        <source>Backup data cancelled</source>
        <translation>备份数据已取消</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Recovery data need reboot the application, do you reboot application now?</source>
        <translation>恢复数据需要重启应用程序,是否立即重启?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>The data restorer could not be started</source>
        <translation>无法启动数据恢复程序</translation>
    </message>
    <message>
        <source>Please select record file format in h264 or h265</source>
        <translation>请选择 h264 或 h265 格式的录像文件</translation>
    </message>
    <message>
        <source>Directory does not exist</source>
        <translation>目录不存在</translation>
    </message>
    <message>
        <source>Convert failed: %1</source>
        <translation>转换失败: %1</translation>
    </message>
    <message>
        <source>Convert finish</source>
        <translation>转换完成</translation>
    </message>
    <message>
        <source>Convert failed</source>
        <translation>转换失败</translation>
    </message>
</context>
<context>
    <name>CBatchUpgradeWidget</name>
    <message>
        <source>Upgrade File</source>
        <translation>升级文件</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Select Upgrade File</source>
        <translation>选择升级文件</translation>
    </message>
    <message>
        <source>Upgrade files (*.bin);;All files (*)</source>
        <translation>升级文件 (*.bin);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Upgrading, please wait</source>
        <translation>正在升级,请稍候</translation>
    </message>
    <message>
        <source>Please select upgrade file</source>
        <translation>请选择升级文件</translation>
    </message>
    <message>
        <source>Please select device</source>
        <translation>请选择设备</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>正在下载</translation>
    </message>
    <message>
        <source>SendData</source>
        <translation>正在发送数据</translation>
    </message>
    <message>
        <source>Upgrading</source>
        <translation>正在升级</translation>
    </message>
</context>
<context>
    <name>CBlurCheckAlarmConfig</name>
    <message>
        <source>CBlurCheckAlarmConfig</source>
        <translation>CBlurCheckAlarmConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Check Frequency</source>
        <translation>检测频率</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>等级</translation>
    </message>
    <message>
        <source>The level must be from 1 to 6!</source>
        <translation>等级必须在 1 到 6 之间!</translation>
    </message>
</context>
<context>
    <name>CBottomWidget</name>
    <message>
        <source>CBottomWidget</source>
        <translation>CBottomWidget</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>用户:</translation>
    </message>
    <message>
        <source>admin</source>
        <translation>admin</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>时间:</translation>
    </message>
    <message>
        <source>2014/12/20  12:00:00</source>
        <translation>2014/12/20  12:00:00</translation>
    </message>
</context>
<context>
    <name>CCameraParamConfig</name>
    <message>
        <source>CCameraParamConfig</source>
        <translation>CCameraParamConfig</translation>
    </message>
    <message>
        <source>Exposure Mode</source>
        <translation>曝光模式</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>毫秒</translation>
    </message>
    <message>
        <source>Day/Night Mode</source>
        <translation>日夜模式</translation>
    </message>
    <message>
        <source>Dayandnightadjustment</source>
        <translation>日夜调节</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>DNC Threshold</source>
        <translation>日夜转换阈值</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>Scene Mode</source>
        <translation>场景模式</translation>
    </message>
    <message>
        <source>Video Profile</source>
        <translation>视频配置文件</translation>
    </message>
    <message>
        <source>Slow shutter</source>
        <translation>慢快门</translation>
    </message>
    <message>
        <source>Day NT Level</source>
        <translation>白天降噪等级</translation>
    </message>
    <message>
        <source>Night NT Level</source>
        <translation>夜晚降噪等级</translation>
    </message>
    <message>
        <source>AGC</source>
        <translation>自动增益</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>上限</translation>
    </message>
    <message>
        <source>Wide Dynamic</source>
        <translation>宽动态</translation>
    </message>
    <message>
        <source>AE Reference</source>
        <translation>AE 参考值</translation>
    </message>
    <message>
        <source>(Default 50)</source>
        <translation>(默认 50)</translation>
    </message>
    <message>
        <source>AE Sensitivity</source>
        <translation>AE 灵敏度</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>IR_CUT</source>
        <translation>IR_CUT</translation>
    </message>
    <message>
        <source>LDC</source>
        <translation>镜头畸变校正</translation>
    </message>
    <message>
        <source>Clear Fog</source>
        <translation>去雾</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>等级</translation>
    </message>
    <message>
        <source>Fisheye Secene</source>
        <translation>鱼眼场景</translation>
    </message>
    <message>
        <source>Fisheye App</source>
        <translation>鱼眼应用</translation>
    </message>
    <message>
        <source>Backlight</source>
        <translation>背光补偿</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>镜像</translation>
    </message>
    <message>
        <source>Anti flashing</source>
        <translation>防闪烁</translation>
    </message>
    <message>
        <source>Auto Iris</source>
        <translation>自动光圈</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>翻转</translation>
    </message>
    <message>
        <source>IR Swap</source>
        <translation>红外切换</translation>
    </message>
    <message>
        <source>NoRedFaceExposure</source>
        <translation>防红脸曝光</translation>
    </message>
    <message>
        <source>BugInformation</source>
        <translation>调试信息</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Star IR</source>
        <translation>星光红外</translation>
    </message>
    <message>
        <source>Full Color</source>
        <translation>全彩</translation>
    </message>
    <message>
        <source>BlackAndWhiteMode</source>
        <translation>黑白模式</translation>
    </message>
    <message>
        <source>IntellMotionDetect</source>
        <translation>智能移动侦测</translation>
    </message>
    <message>
        <source>WarmLight</source>
        <translation>暖光</translation>
    </message>
    <message>
        <source>IntelligentInfrared</source>
        <translation>智能红外</translation>
    </message>
    <message>
        <source>LicensePlateMode</source>
        <translation>车牌模式</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>室内</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>室外</translation>
    </message>
    <message>
        <source>Style1</source>
        <translation>风格1</translation>
    </message>
    <message>
        <source>Style2</source>
        <translation>风格2</translation>
    </message>
    <message>
        <source>Style3</source>
        <translation>风格3</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中等</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>强</translation>
    </message>
    <message>
        <source>NormalMode</source>
        <translation>普通模式</translation>
    </message>
    <message>
        <source>CorridorMode1</source>
        <translation>走廊模式1</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>镜像翻转</translation>
    </message>
    <message>
        <source>CorridorMode2</source>
        <translation>走廊模式2</translation>
    </message>
    <message>
        <source>SyncSwitch</source>
        <translation>同步切换</translation>
    </message>
    <message>
        <source>AutoSwitch</source>
        <translation>自动切换</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Ceil</source>
        <translation>吸顶</translation>
    </message>
    <message>
        <source>Tabl</source>
        <translation>表格</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>壁挂</translation>
    </message>
    <message>
        <source>HandOper</source>
        <translation>手动操作</translation>
    </message>
    <message>
        <source>The exposure time must be more than 0.1 ms and less than 80 ms</source>
        <translation>曝光时间必须大于 0.1 毫秒且小于 80 毫秒</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Send the debug command &quot;%1&quot; to the device?</source>
        <translation>向设备发送调试命令&quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>CCapsLockTipsLineEdit</name>
    <message>
        <source>Caps Lock On</source>
        <translation>大写锁定已打开</translation>
    </message>
</context>
<context>
    <name>CCaptureDialog</name>
    <message>
        <source>Capture Infomation</source>
        <translation>抓图信息</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>设备:</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>通道:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>时间:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>格式:</translation>
    </message>
    <message>
        <source>BMP</source>
        <translation>BMP</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>大小:</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>原因:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>保存路径:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Daily maintenance</source>
        <translation>日常维护</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>打开目录</translation>
    </message>
</context>
<context>
    <name>CCarParkingConfig</name>
    <message>
        <source>CCarParkingConfig</source>
        <translation>CCarParkingConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Drawing  parking  recognition area</source>
        <translation>绘制车位识别区域</translation>
    </message>
    <message>
        <source>Province</source>
        <translation>省份</translation>
    </message>
    <message>
        <source>City</source>
        <translation>城市</translation>
    </message>
    <message>
        <source>Max license plate</source>
        <translation>最大车牌</translation>
    </message>
    <message>
        <source>Min license plate</source>
        <translation>最小车牌</translation>
    </message>
    <message>
        <source>Save Log</source>
        <translation>保存日志</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CChannelModeConfig</name>
    <message>
        <source>VirtualChannel</source>
        <translation>虚拟通道</translation>
    </message>
    <message>
        <source>NetChannel</source>
        <translation>网络通道</translation>
    </message>
    <message>
        <source>PlayBackMaxSupport</source>
        <translation>回放最大支持</translation>
    </message>
    <message>
        <source>PlaybackDefault</source>
        <translation>回放默认</translation>
    </message>
    <message>
        <source>ModuleCustom</source>
        <translation>自定义模式</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>AHDH</source>
        <translation>AHDH</translation>
    </message>
    <message>
        <source>1080N</source>
        <translation>1080N</translation>
    </message>
    <message>
        <source>AHDM</source>
        <translation>AHDM</translation>
    </message>
    <message>
        <source>AHDL</source>
        <translation>AHDL</translation>
    </message>
    <message>
        <source>D1</source>
        <translation>D1</translation>
    </message>
    <message>
        <source>HD1</source>
        <translation>HD1</translation>
    </message>
    <message>
        <source>CIF</source>
        <translation>CIF</translation>
    </message>
    <message>
        <source>4M</source>
        <translation>4M</translation>
    </message>
    <message>
        <source>720N</source>
        <translation>720N</translation>
    </message>
    <message>
        <source>3M</source>
        <translation>3M</translation>
    </message>
    <message>
        <source>5M</source>
        <translation>5M</translation>
    </message>
    <message>
        <source>4K</source>
        <translation>4K</translation>
    </message>
    <message>
        <source>3M_N</source>
        <translation>3M_N</translation>
    </message>
    <message>
        <source>4M_N</source>
        <translation>4M_N</translation>
    </message>
    <message>
        <source>5M_N</source>
        <translation>5M_N</translation>
    </message>
    <message>
        <source>4K_N</source>
        <translation>4K_N</translation>
    </message>
    <message>
        <source>XPOE</source>
        <translation>XPOE</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
</context>
<context>
    <name>CChannelNameSet</name>
    <message>
        <source>ChannelName Setting</source>
        <translation>通道名称设置</translation>
    </message>
    <message>
        <source>ChannelName</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The channel name is too long!</source>
        <translation>通道名称过长!</translation>
    </message>
</context>
<context>
    <name>CChannelSelector</name>
    <message>
        <source>ALL</source>
        <translation>全部</translation>
    </message>
</context>
<context>
    <name>CCheckGroupWidget</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
</context>
<context>
    <name>CChnDAModeWnd</name>
    <message>
        <source>CChnDAModeWnd</source>
        <translation>CChnDAModeWnd</translation>
    </message>
</context>
<context>
    <name>CColorControl</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>SetDefault</source>
        <translation>恢复默认</translation>
    </message>
</context>
<context>
    <name>CColorControlWidget</name>
    <message>
        <source>VideoColor</source>
        <translation>视频颜色</translation>
    </message>
</context>
<context>
    <name>CConfigPageBase</name>
    <message>
        <source>TCP/IP</source>
        <translation>TCP/IP</translation>
    </message>
    <message>
        <source>DAS</source>
        <translation>DAS</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>云</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮件</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>DDNS</source>
        <translation>DDNS</translation>
    </message>
    <message>
        <source>PPPoE</source>
        <translation>PPPoE</translation>
    </message>
    <message>
        <source>RTSP</source>
        <translation>RTSP</translation>
    </message>
    <message>
        <source>SPVMN</source>
        <translation>SPVMN</translation>
    </message>
    <message>
        <source>Record Config</source>
        <translation>录像配置</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Encode</source>
        <translation>编码</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>云台</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像机</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>异常处理</translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Camera Masking</source>
        <translation>视频遮挡</translation>
    </message>
    <message>
        <source>Video Loss Detect</source>
        <translation>视频丢失检测</translation>
    </message>
    <message>
        <source>User Manager</source>
        <translation>用户管理</translation>
    </message>
    <message>
        <source>UART</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Auto Maintain</source>
        <translation>自动维护</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>导出配置</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>导入配置</translation>
    </message>
    <message>
        <source>Video Intelligent Analyse</source>
        <translation>视频智能分析</translation>
    </message>
    <message>
        <source>Human Motion Detect</source>
        <translation>人形移动侦测</translation>
    </message>
    <message>
        <source>Face Detect</source>
        <translation>人脸检测</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Save Config</source>
        <translation>保存配置</translation>
    </message>
    <message>
        <source>The config has not been read from the device</source>
        <translation>尚未从设备读取配置</translation>
    </message>
    <message>
        <source>Get Config</source>
        <translation>获取配置</translation>
    </message>
    <message>
        <source>this time  must be greater than 0 seconds</source>
        <translation>该时间必须大于 0 秒</translation>
    </message>
</context>
<context>
    <name>CConfigTabContainer</name>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CDSTSettingDlg</name>
    <message>
        <source>DST Setting</source>
        <translation>夏令时设置</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>按周</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>按日期</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>January</source>
        <translation>一月</translation>
    </message>
    <message>
        <source>February</source>
        <translation>二月</translation>
    </message>
    <message>
        <source>March</source>
        <translation>三月</translation>
    </message>
    <message>
        <source>April</source>
        <translation>四月</translation>
    </message>
    <message>
        <source>May</source>
        <translation>五月</translation>
    </message>
    <message>
        <source>June</source>
        <translation>六月</translation>
    </message>
    <message>
        <source>July</source>
        <translation>七月</translation>
    </message>
    <message>
        <source>August</source>
        <translation>八月</translation>
    </message>
    <message>
        <source>September</source>
        <translation>九月</translation>
    </message>
    <message>
        <source>October</source>
        <translation>十月</translation>
    </message>
    <message>
        <source>November</source>
        <translation>十一月</translation>
    </message>
    <message>
        <source>December</source>
        <translation>十二月</translation>
    </message>
    <message>
        <source>First</source>
        <translation>第一周</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>第二周</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>第三周</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>第四周</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>最后一周</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
</context>
<context>
    <name>CDVRHumanDetect</name>
    <message>
        <source>CDVRHumanDetect</source>
        <translation>CDVRHumanDetect</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>灵敏度</translation>
    </message>
    <message>
        <source>Wanderingtime</source>
        <translation>徘徊时间</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>AlarmLights</source>
        <translation>报警灯</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Alarm Lights</source>
        <translation>报警灯</translation>
    </message>
</context>
<context>
    <name>CDecCofingPanel</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>方案</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation>解码器</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>摄像机</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Current Scheme has not been saved, do you want to save it or not?</source>
        <translation>当前方案尚未保存,是否保存?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The scheme file could not be read completely. Saving replaces it with the schemes shown here. Save anyway?</source>
        <translation>方案文件未能完整读取。保存将用此处显示的方案替换它。仍要保存吗?</translation>
    </message>
    <message>
        <source>The schemes could not be saved.</source>
        <translation>无法保存方案。</translation>
    </message>
    <message>
        <source>New Scheme</source>
        <translation>新建方案</translation>
    </message>
    <message>
        <source>Scheme Name:</source>
        <translation>方案名称:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
</context>
<context>
    <name>CDecoderDisplayBox</name>
    <message>
        <source>SyncWndMode</source>
        <translation>同步窗口模式</translation>
    </message>
    <message>
        <source>Not Configured</source>
        <translation>未配置</translation>
    </message>
    <message>
        <source>Multi-connection</source>
        <translation>多连接</translation>
    </message>
    <message>
        <source>UnEnable</source>
        <translation>未启用</translation>
    </message>
    <message>
        <source>The device&apos;s id is not existing!Please delete this PreProgram and add the device again!</source>
        <translation>该设备的 ID 不存在!请删除此预案并重新添加设备!</translation>
    </message>
    <message>
        <source>Get digital channel config failed.</source>
        <translation>获取数字通道配置失败。</translation>
    </message>
    <message>
        <source>Analog Channel</source>
        <translation>模拟通道</translation>
    </message>
    <message>
        <source>The configuration failed! May the device not support this split.</source>
        <translation>配置失败!设备可能不支持此分屏。</translation>
    </message>
    <message>
        <source>Set channel failed, check channel is exist.</source>
        <translation>设置通道失败,请检查通道是否存在。</translation>
    </message>
    <message>
        <source>This channel is an analog channel.</source>
        <translation>该通道为模拟通道。</translation>
    </message>
    <message>
        <source>set channel failed</source>
        <translation>设置通道失败</translation>
    </message>
    <message>
        <source>The device is not Online.</source>
        <translation>设备不在线。</translation>
    </message>
    <message>
        <source>Digital channel can not set.</source>
        <translation>数字通道不能设置。</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>关闭窗口</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Close All Windows</source>
        <translation>关闭所有窗口</translation>
    </message>
</context>
<context>
    <name>CDesktopInfoTipWidget</name>
    <message>
        <source>Movie</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Double click to see the messages</source>
        <translation>双击查看消息</translation>
    </message>
</context>
<context>
    <name>CDeviceBackupFile</name>
    <message>
        <source>The file is not a device backup file.</source>
        <translation>该文件不是设备备份文件。</translation>
    </message>
    <message>
        <source>Unknown element &quot;%1&quot; in the device backup file.</source>
        <translation>设备备份文件中有未知元素&quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Device %1 of the backup file lacks a value or holds an invalid one.</source>
        <translation>备份文件中的设备 %1 缺少值或含有无效值。</translation>
    </message>
    <message>
        <source>The password of device %1 in the backup file cannot be read.</source>
        <translation>无法读取备份文件中设备 %1 的密码。</translation>
    </message>
</context>
<context>
    <name>CDeviceConfigPanel</name>
    <message>
        <source>General Config</source>
        <translation>常规配置</translation>
    </message>
    <message>
        <source>Alarm Config</source>
        <translation>报警配置</translation>
    </message>
    <message>
        <source>Storage Config</source>
        <translation>存储配置</translation>
    </message>
    <message>
        <source>System Tool</source>
        <translation>系统工具</translation>
    </message>
</context>
<context>
    <name>CDeviceConfigWidget</name>
    <message>
        <source>Encode</source>
        <translation>编码</translation>
    </message>
    <message>
        <source>Wifi</source>
        <translation>Wifi</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Send Success</source>
        <translation>发送成功</translation>
    </message>
    <message>
        <source>Save Success</source>
        <translation>保存成功</translation>
    </message>
    <message>
        <source>channel name is too long</source>
        <translation>通道名称过长</translation>
    </message>
    <message>
        <source>Save Config</source>
        <translation>保存配置</translation>
    </message>
    <message>
        <source>Whether to restart immediately?</source>
        <translation>是否立即重启?</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>System Config</source>
        <translation>系统配置</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Encode Config</source>
        <translation>编码配置</translation>
    </message>
    <message>
        <source>Camera Param</source>
        <translation>摄像机参数</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>叠加</translation>
    </message>
    <message>
        <source>PTZ Config</source>
        <translation>云台配置</translation>
    </message>
    <message>
        <source>UART Config</source>
        <translation>串口配置</translation>
    </message>
    <message>
        <source>Version Info</source>
        <translation>版本信息</translation>
    </message>
    <message>
        <source>Video Detect</source>
        <translation>视频检测</translation>
    </message>
    <message>
        <source>Smart alert</source>
        <translation>智能警戒</translation>
    </message>
    <message>
        <source>Abnormality</source>
        <translation>异常</translation>
    </message>
    <message>
        <source>Exception Handling</source>
        <translation>异常处理</translation>
    </message>
    <message>
        <source>Video Analysis</source>
        <translation>视频分析</translation>
    </message>
    <message>
        <source>Human Detect</source>
        <translation>人形检测</translation>
    </message>
    <message>
        <source>Face Detect</source>
        <translation>人脸检测</translation>
    </message>
    <message>
        <source>License Plate Detect</source>
        <translation>车牌检测</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>报警输入</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>报警输出</translation>
    </message>
    <message>
        <source>Disk Manager</source>
        <translation>磁盘管理</translation>
    </message>
    <message>
        <source>Record Config</source>
        <translation>录像配置</translation>
    </message>
    <message>
        <source>Snap Config</source>
        <translation>抓图配置</translation>
    </message>
    <message>
        <source>Digital Channel</source>
        <translation>数字通道</translation>
    </message>
    <message>
        <source>Channel Mode</source>
        <translation>通道模式</translation>
    </message>
    <message>
        <source>Channel Status</source>
        <translation>通道状态</translation>
    </message>
    <message>
        <source>User Manager</source>
        <translation>用户管理</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>AIBOX</source>
        <translation>AIBOX</translation>
    </message>
</context>
<context>
    <name>CDeviceManagerWidget</name>
    <message>
        <source>Added Device</source>
        <translation>已添加设备</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Searched Device</source>
        <translation>已搜索设备</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>IPv6 Search</source>
        <translation>IPv6 搜索</translation>
    </message>
    <message>
        <source>All: %1  Online: %2</source>
        <translation>全部: %1  在线: %2</translation>
    </message>
    <message>
        <source>Found: %1</source>
        <translation>找到: %1</translation>
    </message>
    <message>
        <source>Searching, please wait</source>
        <translation>正在搜索,请稍候</translation>
    </message>
    <message>
        <source>Please select device</source>
        <translation>请选择设备</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>添加设备</translation>
    </message>
    <message>
        <source>Please select one device</source>
        <translation>请选择一个设备</translation>
    </message>
    <message>
        <source>Delete Device</source>
        <translation>删除设备</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected devices?</source>
        <translation>确定要删除所选设备吗?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Successfully exported device congfig file!</source>
        <translation>设备配置文件导出成功!</translation>
    </message>
    <message>
        <source>Failure exported device congfig file!</source>
        <translation>设备配置文件导出失败!</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>XML 文件 (*.xml)</translation>
    </message>
    <message>
        <source>Failure imported device config file!</source>
        <translation>设备配置文件导入失败!</translation>
    </message>
    <message>
        <source>Imported %1 of %2 devices</source>
        <translation>已导入 %1 / %2 个设备</translation>
    </message>
    <message>
        <source>(%1 more refused)</source>
        <translation>(另有 %1 个被拒绝)</translation>
    </message>
</context>
<context>
    <name>CDeviceTree</name>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Edit Group Name</source>
        <translation>编辑组名</translation>
    </message>
    <message>
        <source>AscendingOrder</source>
        <translation>升序</translation>
    </message>
    <message>
        <source>DescendingOrder</source>
        <translation>降序</translation>
    </message>
    <message>
        <source>Sync all device System Time</source>
        <translation>同步所有设备系统时间</translation>
    </message>
    <message>
        <source>Auto Realplay Main Stream</source>
        <translation>自动以主码流预览</translation>
    </message>
    <message>
        <source>Auto Realplay Sub Stream</source>
        <translation>自动以辅码流预览</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Extra Stream</source>
        <translation>辅码流</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Reboot Device</source>
        <translation>重启设备</translation>
    </message>
    <message>
        <source>Edit Device Name</source>
        <translation>编辑设备名称</translation>
    </message>
    <message>
        <source>Sync The System Time</source>
        <translation>同步系统时间</translation>
    </message>
    <message>
        <source>Stream Statistics</source>
        <translation>码流统计</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Reset Config</source>
        <translation>恢复配置</translation>
    </message>
    <message>
        <source>OpenAll By Main Stream</source>
        <translation>全部以主码流打开</translation>
    </message>
    <message>
        <source>OpenAll By Sub Stream</source>
        <translation>全部以辅码流打开</translation>
    </message>
    <message>
        <source>CloseAll Channels</source>
        <translation>关闭所有通道</translation>
    </message>
    <message>
        <source>Net Detect</source>
        <translation>网络检测</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Delete Device</source>
        <translation>删除设备</translation>
    </message>
    <message>
        <source>Device Not Support</source>
        <translation>设备不支持</translation>
    </message>
    <message>
        <source>Are you sure to remove device:</source>
        <translation>确定要删除设备:</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Group Name length mast less than 64</source>
        <translation>组名长度必须小于 64</translation>
    </message>
    <message>
        <source>Group Name length can not be empty</source>
        <translation>组名不能为空</translation>
    </message>
    <message>
        <source>Group name can&apos;t contains American single quotes!</source>
        <translation>组名不能包含英文单引号!</translation>
    </message>
    <message>
        <source>Group name is already exist</source>
        <translation>组名已存在</translation>
    </message>
    <message>
        <source>Group name edit success</source>
        <translation>组名修改成功</translation>
    </message>
    <message>
        <source>Group name edit failed</source>
        <translation>组名修改失败</translation>
    </message>
    <message>
        <source>Device name is Empty!</source>
        <translation>设备名称为空!</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Maximum character limit is</source>
        <translation>最大字符数为</translation>
    </message>
    <message>
        <source>Device name can&apos;t contains ?\/*&quot;&lt;&gt;|&apos;</source>
        <translation>设备名称不能包含 ?\/*&quot;&lt;&gt;|&apos;</translation>
    </message>
    <message>
        <source>Device Name Eidt Success !</source>
        <translation>设备名称修改成功!</translation>
    </message>
    <message>
        <source>Device Name Is Exist !</source>
        <translation>设备名称已存在!</translation>
    </message>
</context>
<context>
    <name>CDeviceTreeWidget</name>
    <message>
        <source>Devices</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Select Some Channels Please!</source>
        <translation>请选择通道!</translation>
    </message>
</context>
<context>
    <name>CDialogTitle</name>
    <message>
        <source>Max</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>还原</translation>
    </message>
</context>
<context>
    <name>CDialogWidget</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CDigiChannelCfgPanel</name>
    <message>
        <source>CDigiChannelCfgPanel</source>
        <translation>CDigiChannelCfgPanel</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>TimeSyn</source>
        <translation>时间同步</translation>
    </message>
    <message>
        <source>LinkMode</source>
        <translation>连接模式</translation>
    </message>
    <message>
        <source>StayTime</source>
        <translation>停留时间</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>ConfigureList</source>
        <translation>配置列表</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>ConfigureName</source>
        <translation>配置名称</translation>
    </message>
    <message>
        <source>RemoteChannel</source>
        <translation>远程通道</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>单连接</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>多连接</translation>
    </message>
</context>
<context>
    <name>CDigitalChannelConfig</name>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Decode</source>
        <translation>解码</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>SyncResolution</source>
        <translation>同步分辨率</translation>
    </message>
    <message>
        <source>TourTime</source>
        <translation>轮巡时间</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>NetConfigList</source>
        <translation>网络配置列表</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Config Name</source>
        <translation>配置名称</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Remote Channel</source>
        <translation>远程通道</translation>
    </message>
    <message>
        <source>AuxOff</source>
        <translation>辅助关闭</translation>
    </message>
    <message>
        <source>UTC Date</source>
        <translation>UTC 日期</translation>
    </message>
    <message>
        <source>Local Time</source>
        <translation>本地时间</translation>
    </message>
    <message>
        <source>Zone Time</source>
        <translation>时区时间</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>SingleLink</source>
        <translation>单连接</translation>
    </message>
    <message>
        <source>MulLink</source>
        <translation>多连接</translation>
    </message>
    <message>
        <source>RealPriority</source>
        <translation>实时优先</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中等</translation>
    </message>
    <message>
        <source>FlowPriority</source>
        <translation>流畅优先</translation>
    </message>
    <message>
        <source>A channel holds at most %1 configurations</source>
        <translation>一个通道最多保存 %1 个配置</translation>
    </message>
</context>
<context>
    <name>CDigitalChannelStatusConfig</name>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>ExceedMaxLink</source>
        <translation>超出最大连接数</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>NoConfig</source>
        <translation>未配置</translation>
    </message>
    <message>
        <source>NoLogin</source>
        <translation>未登录</translation>
    </message>
    <message>
        <source>NoConnect</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>UnKnown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>ForbitLocalIP</source>
        <translation>禁止本机 IP</translation>
    </message>
    <message>
        <source>LoginFailed</source>
        <translation>登录失败</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Max Resolution</source>
        <translation>最大分辨率</translation>
    </message>
    <message>
        <source>Current Resolution</source>
        <translation>当前分辨率</translation>
    </message>
    <message>
        <source>Connect Status</source>
        <translation>连接状态</translation>
    </message>
</context>
<context>
    <name>CDiskConfig</name>
    <message>
        <source>CDiskConfig</source>
        <translation>CDiskConfig</translation>
    </message>
    <message>
        <source>R/W Disk</source>
        <translation>读写盘</translation>
    </message>
    <message>
        <source>Snapshot Disk</source>
        <translation>抓图盘</translation>
    </message>
    <message>
        <source>Read Only Disk</source>
        <translation>只读盘</translation>
    </message>
    <message>
        <source>Redundant Disk</source>
        <translation>冗余盘</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式化</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>分区</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Read/Wirte</source>
        <translation>读写</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>只读</translation>
    </message>
    <message>
        <source>Redundant</source>
        <translation>冗余</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Total Size</source>
        <translation>总容量</translation>
    </message>
    <message>
        <source>Free Size</source>
        <translation>剩余容量</translation>
    </message>
    <message>
        <source>Record StartTime</source>
        <translation>录像开始时间</translation>
    </message>
    <message>
        <source>Record EndTime</source>
        <translation>录像结束时间</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Please select a storage!</source>
        <translation>请选择一个存储设备!</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>During formatting, please be patient and do not perform other operations</source>
        <translation>正在格式化,请耐心等待,不要进行其他操作</translation>
    </message>
    <message>
        <source>This Operation will Set the Storage Equipment As Work Disk ,can be read or written</source>
        <translation>此操作将把该存储设备设为工作盘,可读可写</translation>
    </message>
    <message>
        <source>This Operation will Set the Storage Equipment As Snapshot Disk, and Store Snapshot Only, Are You Sure to Execute?</source>
        <translation>此操作将把该存储设备设为抓图盘,仅存储抓图,确定要执行吗?</translation>
    </message>
    <message>
        <source>This Operation will Set the Storage Equipment Read Only, All the Video Record will not be Covered, Are You Sure to Execute?</source>
        <translation>此操作将把该存储设备设为只读,所有录像将不会被覆盖,确定要执行吗?</translation>
    </message>
    <message>
        <source>This Operation will Set the Storage Equipment As Redundant Disk, and Store Redundancy Only, Are You Sure to Execute?</source>
        <translation>此操作将把该存储设备设为冗余盘,仅存储冗余录像,确定要执行吗?</translation>
    </message>
    <message>
        <source>This Operation Will Clear All Video Record In the Storage Equipment, Click OK to Continue, Click Cancel to Suspend</source>
        <translation>此操作将清除该存储设备中的所有录像,点击确定继续,点击取消中止</translation>
    </message>
    <message>
        <source>Are You Sure to Execute?</source>
        <translation>确定要执行吗?</translation>
    </message>
    <message>
        <source>Just read the disk can not be partitioned</source>
        <translation>只读盘不能分区</translation>
    </message>
    <message>
        <source>Save success</source>
        <translation>保存成功</translation>
    </message>
    <message>
        <source>Partition success,Need to reboot!</source>
        <translation>分区成功,需要重启!</translation>
    </message>
    <message>
        <source>Format has finished!</source>
        <translation>格式化已完成!</translation>
    </message>
    <message>
        <source>Save success!</source>
        <translation>保存成功!</translation>
    </message>
    <message>
        <source>No power</source>
        <translation>没有权限</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>超时</translation>
    </message>
    <message>
        <source>Save config failed!</source>
        <translation>保存配置失败!</translation>
    </message>
</context>
<context>
    <name>CDiskPartitionWidget</name>
    <message>
        <source>Partiton</source>
        <translation>分区</translation>
    </message>
    <message>
        <source>Record Partition</source>
        <translation>录像分区</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Picture Partition</source>
        <translation>图片分区</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Record partition size can not be less than 1G</source>
        <translation>录像分区大小不能小于 1G</translation>
    </message>
    <message>
        <source>Snap partition size can not be less than 1G</source>
        <translation>抓图分区大小不能小于 1G</translation>
    </message>
</context>
<context>
    <name>CDisplayCoverSetTool</name>
    <message>
        <source>CDisplayCoverSetTool</source>
        <translation>CDisplayCoverSetTool</translation>
    </message>
</context>
<context>
    <name>CDisplayWidget</name>
    <message>
        <source>Press the key &apos;ESC&apos; to exit the full screen</source>
        <translation>按 ESC 键退出全屏</translation>
    </message>
    <message>
        <source>No Power!</source>
        <translation>没有权限!</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>No disk has been set yet, go to set?</source>
        <translation>尚未设置磁盘,现在去设置吗?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Close All Video</source>
        <translation>关闭所有视频</translation>
    </message>
    <message>
        <source>Close Video</source>
        <translation>关闭视频</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Local Recrod</source>
        <translation>本地录像</translation>
    </message>
    <message>
        <source>Stream Type</source>
        <translation>码流类型</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Extra Stream</source>
        <translation>辅码流</translation>
    </message>
    <message>
        <source>Video Color</source>
        <translation>视频颜色</translation>
    </message>
</context>
<context>
    <name>CDistrictSetDisplay</name>
    <message>
        <source>CDistrictSetDisplay</source>
        <translation>CDistrictSetDisplay</translation>
    </message>
    <message>
        <source>Number of CarParking</source>
        <translation>车位数</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Regional Settings</source>
        <translation>区域设置</translation>
    </message>
</context>
<context>
    <name>CDomeCameraPresetPoint</name>
    <message>
        <source>CDomeCameraPresetPoint</source>
        <translation>CDomeCameraPresetPoint</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>AddShelterArea</source>
        <translation>添加遮挡区域</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CDownloadByTimeDialog</name>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>begin time:</source>
        <translation>开始时间:</translation>
    </message>
    <message>
        <source>end time:</source>
        <translation>结束时间:</translation>
    </message>
    <message>
        <source>Begin time must be earlier end time.</source>
        <translation>开始时间必须早于结束时间。</translation>
    </message>
</context>
<context>
    <name>CDownloadByTimeFinishedDialog</name>
    <message>
        <source>Open file path</source>
        <translation>打开文件路径</translation>
    </message>
    <message>
        <source>Continue download</source>
        <translation>继续下载</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CEMapView</name>
    <message>
        <source>Enter the edit mode</source>
        <translation>进入编辑模式</translation>
    </message>
    <message>
        <source>No Power!</source>
        <translation>没有权限!</translation>
    </message>
    <message>
        <source>Cancel the editor</source>
        <translation>取消编辑</translation>
    </message>
    <message>
        <source>Not edit mode are not allowed to drag and drop the device</source>
        <translation>非编辑模式下不允许拖放设备</translation>
    </message>
    <message>
        <source>Channel has been placed!</source>
        <translation>通道已放置!</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>添加地图</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>CloseVideo</source>
        <translation>关闭视频</translation>
    </message>
    <message>
        <source>CloseALLPreview</source>
        <translation>关闭所有预览</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
</context>
<context>
    <name>CEMapWidget</name>
    <message>
        <source>CEMapWidget</source>
        <translation>CEMapWidget</translation>
    </message>
    <message>
        <source>Show Priview When Alarm</source>
        <translation>报警时显示预览</translation>
    </message>
    <message>
        <source>Maps</source>
        <translation>地图</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>所有通道</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>添加地图</translation>
    </message>
    <message>
        <source>The map file cannot be read: %1</source>
        <translation>无法读取地图文件: %1</translation>
    </message>
    <message>
        <source>The map file cannot be read; it was kept as %1</source>
        <translation>无法读取地图文件;已保存为 %1</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Maps cannot be stored for this user!</source>
        <translation>无法为该用户保存地图!</translation>
    </message>
    <message>
        <source>Map name is exist!</source>
        <translation>地图名称已存在!</translation>
    </message>
    <message>
        <source>The picture must be a PNG, XPM, JPG or BMP file!</source>
        <translation>图片必须是 PNG、XPM、JPG 或 BMP 文件!</translation>
    </message>
    <message>
        <source>FileName error, can not contain .[ ]%/\*?&lt;&gt;|</source>
        <translation>文件名错误,不能包含 .[ ]%/\*?&lt;&gt;|</translation>
    </message>
    <message>
        <source>File is Exist!</source>
        <translation>文件已存在!</translation>
    </message>
    <message>
        <source>The map to add to no longer exists!</source>
        <translation>要添加的地图已不存在!</translation>
    </message>
    <message>
        <source>The map file cannot be saved: %1</source>
        <translation>无法保存地图文件: %1</translation>
    </message>
</context>
<context>
    <name>CEditMapSources</name>
    <message>
        <source>Add Map</source>
        <translation>添加地图</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The path of picture is empty!</source>
        <translation>图片路径为空!</translation>
    </message>
    <message>
        <source>The name of picture is empty!</source>
        <translation>图片名称为空!</translation>
    </message>
    <message>
        <source>The name can not contain &lt;&gt;.[]%&quot;\/|:*&apos;?!</source>
        <translation>名称不能包含 &lt;&gt;.[]%&quot;\/|:*&apos;?!</translation>
    </message>
</context>
<context>
    <name>CEncodeConfig</name>
    <message>
        <source>Media</source>
        <translation>媒体</translation>
    </message>
</context>
<context>
    <name>CEncodeMediaConfig</name>
    <message>
        <source>CEncodeMediaConfig</source>
        <translation>CEncodeMediaConfig</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Extra Stream</source>
        <translation>辅码流</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>压缩</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>画质</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>帧率</translation>
    </message>
    <message>
        <source>Stream Control</source>
        <translation>码流控制</translation>
    </message>
    <message>
        <source>BitRate(Kb/s)</source>
        <translation>码率(Kb/s)</translation>
    </message>
    <message>
        <source>I Frame Interval</source>
        <translation>I 帧间隔</translation>
    </message>
    <message>
        <source>Video/Audio</source>
        <translation>视频/音频</translation>
    </message>
    <message>
        <source>Static Encode Config</source>
        <translation>静态编码配置</translation>
    </message>
    <message>
        <source>Smart Encode</source>
        <translation>智能编码</translation>
    </message>
    <message>
        <source>Remote Preview</source>
        <translation>远程预览</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>AudioEncodeMode</source>
        <translation>音频编码方式</translation>
    </message>
    <message>
        <source>Remark: For Best Performance, Image Clarity &amp; Face Detection feature use H265AI</source>
        <translation>备注: 为获得最佳性能、图像清晰度及人脸检测功能,请使用 H265AI</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>最差</translation>
    </message>
    <message>
        <source>Worse</source>
        <translation>较差</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>好</translation>
    </message>
    <message>
        <source>Better</source>
        <translation>较好</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最好</translation>
    </message>
    <message>
        <source>CBR</source>
        <translation>CBR</translation>
    </message>
    <message>
        <source>VBR</source>
        <translation>VBR</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>baseline</source>
        <translation>baseline</translation>
    </message>
    <message>
        <source>main profile</source>
        <translation>main profile</translation>
    </message>
    <message>
        <source>high profile</source>
        <translation>high profile</translation>
    </message>
</context>
<context>
    <name>CEncodeOverlayConfig</name>
    <message>
        <source>CEncodeOverlayConfig</source>
        <translation>CEncodeOverlayConfig</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Channel Display</source>
        <translation>通道显示</translation>
    </message>
    <message>
        <source>Time Display</source>
        <translation>时间显示</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>透明度</translation>
    </message>
    <message>
        <source>175</source>
        <translation>175</translation>
    </message>
    <message>
        <source>Record Status</source>
        <translation>录像状态</translation>
    </message>
    <message>
        <source>Alarm Status</source>
        <translation>报警状态</translation>
    </message>
    <message>
        <source>Anti Shake</source>
        <translation>防抖</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Region Mask Overlay</source>
        <translation>区域遮盖叠加</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>OSD Enable</source>
        <translation>启用 OSD</translation>
    </message>
</context>
<context>
    <name>CEncodeSnapShotConfig</name>
    <message>
        <source>CEncodeSnapShotConfig</source>
        <translation>CEncodeSnapShotConfig</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>画质</translation>
    </message>
    <message>
        <source>Snap Interval</source>
        <translation>抓图间隔</translation>
    </message>
    <message>
        <source>S</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>0.5</source>
        <translation>0.5</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>最差</translation>
    </message>
    <message>
        <source>Worse</source>
        <translation>较差</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>好</translation>
    </message>
    <message>
        <source>Better</source>
        <translation>较好</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最好</translation>
    </message>
</context>
<context>
    <name>CExceptionHandling</name>
    <message>
        <source>CExceptionHandling</source>
        <translation>CExceptionHandling</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Lower Limit</source>
        <translation>下限</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Screen Tip</source>
        <translation>屏幕提示</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>蜂鸣器</translation>
    </message>
    <message>
        <source>WriteLog</source>
        <translation>写日志</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>发送邮件</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>电话报告</translation>
    </message>
    <message>
        <source>Auto Reboot</source>
        <translation>自动重启</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Storage Device Not Exist</source>
        <translation>存储设备不存在</translation>
    </message>
    <message>
        <source>Storage Space Lack Alarm</source>
        <translation>存储空间不足报警</translation>
    </message>
    <message>
        <source>Storage Failure</source>
        <translation>存储设备故障</translation>
    </message>
    <message>
        <source>IP Conflict</source>
        <translation>IP 冲突</translation>
    </message>
    <message>
        <source>Network Abort</source>
        <translation>网络断开</translation>
    </message>
</context>
<context>
    <name>CFaceDetectConfig</name>
    <message>
        <source>CFaceDetectConfig</source>
        <translation>CFaceDetectConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Detect Area</source>
        <translation>检测区域</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>灵敏度</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>最低</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>较低</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中等</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>较高</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>很高</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>最高</translation>
    </message>
</context>
<context>
    <name>CFaceDetectSelectAreaConfig</name>
    <message>
        <source>CFaceDetectSelectAreaConfig</source>
        <translation>CFaceDetectSelectAreaConfig</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CFaceMotionDetectConfig</name>
    <message>
        <source>CFaceMotionDetectConfig</source>
        <translation>CFaceMotionDetectConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CFieldWriter</name>
    <message>
        <source>%1: enter a whole number from %2 to %3</source>
        <translation>%1: 请输入 %2 到 %3 之间的整数</translation>
    </message>
    <message>
        <source>%1: enter an IPv4 address such as 192.168.1.10</source>
        <translation>%1: 请输入 IPv4 地址,例如 192.168.1.10</translation>
    </message>
    <message>
        <source>%1: the text is too long (at most %2 bytes)</source>
        <translation>%1: 文本过长(最多 %2 字节)</translation>
    </message>
</context>
<context>
    <name>CFuncWidgetManager</name>
    <message>
        <source>Hide alarm tip</source>
        <translation>隐藏报警提示</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>load picture failed</source>
        <translation>加载图片失败</translation>
    </message>
</context>
<context>
    <name>CGlobalLogic</name>
    <message>
        <source>View Name</source>
        <translation>视图名称</translation>
    </message>
    <message>
        <source>Capture Failed!</source>
        <translation>抓图失败!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Unknow Error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>Invalid Param</source>
        <translation>参数无效</translation>
    </message>
    <message>
        <source>Device Not Exist</source>
        <translation>设备不存在</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>超时</translation>
    </message>
    <message>
        <source>Connect Server Error!</source>
        <translation>连接服务器错误!</translation>
    </message>
    <message>
        <source>Group Not Exist</source>
        <translation>分组不存在</translation>
    </message>
    <message>
        <source>Invalid Password</source>
        <translation>密码无效</translation>
    </message>
    <message>
        <source>User Not Exist</source>
        <translation>用户不存在</translation>
    </message>
    <message>
        <source>Device Name Is Exist</source>
        <translation>设备名称已存在</translation>
    </message>
    <message>
        <source>Device IP Is Exist</source>
        <translation>设备 IP 已存在</translation>
    </message>
    <message>
        <source>Group Is Exist</source>
        <translation>分组已存在</translation>
    </message>
    <message>
        <source>No power</source>
        <translation>没有权限</translation>
    </message>
    <message>
        <source>Function is not supported</source>
        <translation>不支持该功能</translation>
    </message>
    <message>
        <source>User is Locked</source>
        <translation>用户已被锁定</translation>
    </message>
    <message>
        <source>In BlackList</source>
        <translation>在黑名单中</translation>
    </message>
    <message>
        <source>Take effect affter reboot device</source>
        <translation>重启设备后生效</translation>
    </message>
    <message>
        <source>The config has been changed on the device since it was read</source>
        <translation>设备上的配置在读取后已被更改</translation>
    </message>
    <message>
        <source>Device is not connected</source>
        <translation>设备未连接</translation>
    </message>
    <message>
        <source>Device is not existing</source>
        <translation>设备不存在</translation>
    </message>
    <message>
        <source>Open file error</source>
        <translation>打开文件错误</translation>
    </message>
    <message>
        <source>No enough Memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>Invalid Format</source>
        <translation>格式无效</translation>
    </message>
    <message>
        <source>Update part fail</source>
        <translation>升级部分失败</translation>
    </message>
    <message>
        <source>Invalid hardware</source>
        <translation>硬件无效</translation>
    </message>
    <message>
        <source>Invalid vendor</source>
        <translation>厂商无效</translation>
    </message>
    <message>
        <source>Invalid compalible</source>
        <translation>兼容性无效</translation>
    </message>
    <message>
        <source>Invalid version</source>
        <translation>版本无效</translation>
    </message>
    <message>
        <source>Invalid wifi drive</source>
        <translation>WiFi 驱动无效</translation>
    </message>
    <message>
        <source>Unkown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>Not Support Talk</source>
        <translation>不支持对讲</translation>
    </message>
    <message>
        <source>Open Talk Failed</source>
        <translation>打开对讲失败</translation>
    </message>
    <message>
        <source>Manual alarm success</source>
        <translation>手动报警成功</translation>
    </message>
    <message>
        <source>Manual alarm failed</source>
        <translation>手动报警失败</translation>
    </message>
    <message>
        <source>Reboot device success</source>
        <translation>重启设备成功</translation>
    </message>
    <message>
        <source>Reboot error</source>
        <translation>重启错误</translation>
    </message>
    <message>
        <source>Add Point Success</source>
        <translation>添加预置点成功</translation>
    </message>
    <message>
        <source>Delete Point Success</source>
        <translation>删除预置点成功</translation>
    </message>
    <message>
        <source>Delete Tour Success</source>
        <translation>删除巡航成功</translation>
    </message>
    <message>
        <source>Clear device log success</source>
        <translation>清除设备日志成功</translation>
    </message>
    <message>
        <source>Clear device log error</source>
        <translation>清除设备日志错误</translation>
    </message>
    <message>
        <source>The number of serial number previews reaches the maximum limit</source>
        <translation>序列号预览数已达到上限</translation>
    </message>
</context>
<context>
    <name>CHomeWidget</name>
    <message>
        <source>General Functions</source>
        <translation>常用功能</translation>
    </message>
    <message>
        <source>Config Manager</source>
        <translation>配置管理</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>扩展功能</translation>
    </message>
</context>
<context>
    <name>CInputDialog</name>
    <message>
        <source>New Scheme</source>
        <translation>新建方案</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Scheme name can&apos;t be empty</source>
        <translation>方案名称不能为空</translation>
    </message>
    <message>
        <source>Scheme name has existing</source>
        <translation>方案名称已存在</translation>
    </message>
</context>
<context>
    <name>CIntelligentAlarmConfig</name>
    <message>
        <source>Blur Detect</source>
        <translation>模糊检测</translation>
    </message>
    <message>
        <source>Face Detect</source>
        <translation>人脸检测</translation>
    </message>
    <message>
        <source>Plate Detect</source>
        <translation>车牌检测</translation>
    </message>
</context>
<context>
    <name>CKestoMainWidget</name>
    <message>
        <source>Monitor</source>
        <translation>监控</translation>
    </message>
    <message>
        <source>Device Manager</source>
        <translation>设备管理</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>Record Settings</source>
        <translation>录像设置</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Alarm Info</source>
        <translation>报警信息</translation>
    </message>
    <message>
        <source>Device Config</source>
        <translation>设备配置</translation>
    </message>
    <message>
        <source>Alarm Config</source>
        <translation>报警配置</translation>
    </message>
    <message>
        <source>Tour Config</source>
        <translation>轮巡配置</translation>
    </message>
    <message>
        <source>User Manager</source>
        <translation>用户管理</translation>
    </message>
    <message>
        <source>System Config</source>
        <translation>系统配置</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>地图</translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation>解码器</translation>
    </message>
    <message>
        <source>Batch Upgrade</source>
        <translation>批量升级</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>首页</translation>
    </message>
    <message>
        <source>No Power!</source>
        <translation>没有权限!</translation>
    </message>
    <message>
        <source>%1 %2?</source>
        <translation>%1 %2?</translation>
    </message>
    <message>
        <source>Do you want to close</source>
        <translation>您确定要关闭</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>CLPRAutoConrolGateWidget</name>
    <message>
        <source>Entry Enable</source>
        <translation>启用入口</translation>
    </message>
    <message>
        <source>Exit Enable</source>
        <translation>启用出口</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Get Auto Control Gate Config Failed</source>
        <translation>获取自动道闸配置失败</translation>
    </message>
    <message>
        <source>Set Auto Control Gate Config Failed</source>
        <translation>设置自动道闸配置失败</translation>
    </message>
    <message>
        <source>Get Auto Control Gate Config Success</source>
        <translation>获取自动道闸配置成功</translation>
    </message>
    <message>
        <source>Set Auto Control Gate Config Success</source>
        <translation>设置自动道闸配置成功</translation>
    </message>
</context>
<context>
    <name>CLPRBlackListOpertionWidget</name>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Black Or White List</source>
        <translation>黑白名单</translation>
    </message>
    <message>
        <source>Seek Mode</source>
        <translation>查找方式</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>车牌</translation>
    </message>
    <message>
        <source>Begin Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>White List</source>
        <translation>白名单</translation>
    </message>
    <message>
        <source>Black List</source>
        <translation>黑名单</translation>
    </message>
    <message>
        <source>Empty Plate Code</source>
        <translation>空车牌号</translation>
    </message>
</context>
<context>
    <name>CLPRBlackWhiteListImportOrExportWidget</name>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Black List</source>
        <translation>黑名单</translation>
    </message>
    <message>
        <source>White List</source>
        <translation>白名单</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Export Black Model</source>
        <translation>导出黑名单模板</translation>
    </message>
    <message>
        <source>Export White Model</source>
        <translation>导出白名单模板</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>打开目录</translation>
    </message>
    <message>
        <source>Please select a file.</source>
        <translation>请选择一个文件。</translation>
    </message>
    <message>
        <source>Please select a path.</source>
        <translation>请选择一个路径。</translation>
    </message>
    <message>
        <source>Export model success.</source>
        <translation>导出模板成功。</translation>
    </message>
    <message>
        <source>Export model failed.</source>
        <translation>导出模板失败。</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Import </source>
        <translation>导入 </translation>
    </message>
    <message>
        <source>Export </source>
        <translation>导出 </translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
</context>
<context>
    <name>CLPRConfig</name>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Province Name</source>
        <translation>省份名称</translation>
    </message>
    <message>
        <source>City Name</source>
        <translation>城市名称</translation>
    </message>
    <message>
        <source>License plate prefix</source>
        <translation>车牌前缀</translation>
    </message>
    <message>
        <source>License plate Type</source>
        <translation>车牌类型</translation>
    </message>
    <message>
        <source>Max Width</source>
        <translation>最大宽度</translation>
    </message>
    <message>
        <source>Min Width</source>
        <translation>最小宽度</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Plate Area and Config</source>
        <translation>车牌区域与配置</translation>
    </message>
    <message>
        <source>MaxWidth or MinWidth error.</source>
        <translation>最大宽度或最小宽度错误。</translation>
    </message>
</context>
<context>
    <name>CLPRDetectConfig</name>
    <message>
        <source>CLPRDetectConfig</source>
        <translation>CLPRDetectConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Lpr Info</source>
        <translation>车牌信息</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>最高</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>较高</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>较低</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>最低</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中等</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>灵敏度</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>很高</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>CLPREntryExitSetWidget</name>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Camera Mode</source>
        <translation>相机模式</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>相机名称</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>入口</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Get Entry Exit Set Config Failed</source>
        <translation>获取出入口设置失败</translation>
    </message>
    <message>
        <source>Set Entry Exit Set Config Failed</source>
        <translation>设置出入口设置失败</translation>
    </message>
    <message>
        <source>Get Entry Exit Set Config Success</source>
        <translation>获取出入口设置成功</translation>
    </message>
    <message>
        <source>Set Entry Exit Set Config Success</source>
        <translation>设置出入口设置成功</translation>
    </message>
</context>
<context>
    <name>CLPRLedShowConfigWidget</name>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Veh Left</source>
        <translation>剩余车位</translation>
    </message>
    <message>
        <source>Plate Code</source>
        <translation>车牌号</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>欢迎</translation>
    </message>
    <message>
        <source>Veh Pay</source>
        <translation>车辆缴费</translation>
    </message>
    <message>
        <source>Veh Time</source>
        <translation>停车时间</translation>
    </message>
    <message>
        <source>Veh Period</source>
        <translation>车辆有效期</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Audio Enable</source>
        <translation>启用音频</translation>
    </message>
    <message>
        <source>Led Show</source>
        <translation>LED 显示</translation>
    </message>
    <message>
        <source>In</source>
        <translation>入</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>出</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>空闲</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>繁忙</translation>
    </message>
    <message>
        <source>First Line</source>
        <translation>第一行</translation>
    </message>
    <message>
        <source>Second Line</source>
        <translation>第二行</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Get Led Set Config Failed</source>
        <translation>获取 LED 设置失败</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Free parking </source>
        <translation>空余车位 </translation>
    </message>
    <message>
        <source>Show Plate Code</source>
        <translation>显示车牌号</translation>
    </message>
    <message>
        <source>Welcome to Pellam</source>
        <translation>欢迎光临 Pellam</translation>
    </message>
    <message>
        <source>Please Pay </source>
        <translation>请缴费 </translation>
    </message>
    <message>
        <source> yuan</source>
        <translation> 元</translation>
    </message>
    <message>
        <source>Stop Car for</source>
        <translation>停车时长</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> 小时</translation>
    </message>
    <message>
        <source>Valid for </source>
        <translation>有效期 </translation>
    </message>
    <message>
        <source> days</source>
        <translation> 天</translation>
    </message>
    <message>
        <source>Set Led Set Config Failed</source>
        <translation>设置 LED 设置失败</translation>
    </message>
    <message>
        <source>Get Led Set Config Success</source>
        <translation>获取 LED 设置成功</translation>
    </message>
    <message>
        <source>Set Led Set Config Success</source>
        <translation>设置 LED 设置成功</translation>
    </message>
</context>
<context>
    <name>CLPRLedShowWidget</name>
    <message>
        <source>Show Type</source>
        <translation>显示类型</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>ge</source>
        <translation>个</translation>
    </message>
    <message>
        <source>Line No</source>
        <translation>行号</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Free parking</source>
        <translation>空余车位</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Get Led Show Config Failed</source>
        <translation>获取 LED 显示配置失败</translation>
    </message>
    <message>
        <source>Please choose the show type.</source>
        <translation>请选择显示类型。</translation>
    </message>
    <message>
        <source>Please choose the line.</source>
        <translation>请选择行。</translation>
    </message>
    <message>
        <source>The interval must be 1 to 127 seconds.</source>
        <translation>间隔必须为 1 到 127 秒。</translation>
    </message>
    <message>
        <source>The data must be a whole number.</source>
        <translation>数据必须是整数。</translation>
    </message>
    <message>
        <source>Set Led Show Config Failed</source>
        <translation>设置 LED 显示配置失败</translation>
    </message>
    <message>
        <source>yuan</source>
        <translation>元</translation>
    </message>
    <message>
        <source>Get Led Show Config Success</source>
        <translation>获取 LED 显示配置成功</translation>
    </message>
    <message>
        <source>Set Led Show Config Success</source>
        <translation>设置 LED 显示配置成功</translation>
    </message>
</context>
<context>
    <name>CLPRPlateAreaSetDialog</name>
    <message>
        <source>Plate Unknown</source>
        <translation>未知车牌</translation>
    </message>
    <message>
        <source>Plate Blue</source>
        <translation>蓝牌</translation>
    </message>
    <message>
        <source>Plate Black</source>
        <translation>黑牌</translation>
    </message>
    <message>
        <source>Plate Yellow</source>
        <translation>黄牌</translation>
    </message>
    <message>
        <source>Plate Yellow2</source>
        <translation>双层黄牌</translation>
    </message>
    <message>
        <source>Plate Police</source>
        <translation>警牌</translation>
    </message>
    <message>
        <source>Plate Army Police</source>
        <translation>武警车牌</translation>
    </message>
    <message>
        <source>Plate Individuality</source>
        <translation>个性化车牌</translation>
    </message>
    <message>
        <source>Plate Army</source>
        <translation>军牌</translation>
    </message>
    <message>
        <source>Plate Army2</source>
        <translation>双层军牌</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Toyota</source>
        <translation>丰田</translation>
    </message>
    <message>
        <source>Volkswagen</source>
        <translation>大众</translation>
    </message>
    <message>
        <source>Honda</source>
        <translation>本田</translation>
    </message>
    <message>
        <source>Peugeot</source>
        <translation>标致</translation>
    </message>
    <message>
        <source>Hyundai</source>
        <translation>现代</translation>
    </message>
    <message>
        <source>Buick</source>
        <translation>别克</translation>
    </message>
    <message>
        <source>Audi</source>
        <translation>奥迪</translation>
    </message>
    <message>
        <source>Kia</source>
        <translation>起亚</translation>
    </message>
    <message>
        <source>Jeep</source>
        <translation>吉普</translation>
    </message>
    <message>
        <source>Tord</source>
        <translation>福特</translation>
    </message>
    <message>
        <source>Benz</source>
        <translation>奔驰</translation>
    </message>
    <message>
        <source>BMW</source>
        <translation>宝马</translation>
    </message>
    <message>
        <source>Mazda</source>
        <translation>马自达</translation>
    </message>
    <message>
        <source>Suzuki</source>
        <translation>铃木</translation>
    </message>
    <message>
        <source>Citroen</source>
        <translation>雪铁龙</translation>
    </message>
    <message>
        <source>Nissan</source>
        <translation>日产</translation>
    </message>
    <message>
        <source>Mitsubishi</source>
        <translation>三菱</translation>
    </message>
    <message>
        <source>Lexus</source>
        <translation>雷克萨斯</translation>
    </message>
    <message>
        <source>Chevrolet</source>
        <translation>雪佛兰</translation>
    </message>
    <message>
        <source>Volvo</source>
        <translation>沃尔沃</translation>
    </message>
    <message>
        <source>Fiat</source>
        <translation>菲亚特</translation>
    </message>
    <message>
        <source>BYD</source>
        <translation>比亚迪</translation>
    </message>
    <message>
        <source>Chery</source>
        <translation>奇瑞</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>轿车</translation>
    </message>
    <message>
        <source>Minibus</source>
        <translation>面包车</translation>
    </message>
    <message>
        <source>Bule</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Plate Color</source>
        <translation>车牌颜色</translation>
    </message>
    <message>
        <source>Province Name</source>
        <translation>省份名称</translation>
    </message>
    <message>
        <source>City Name</source>
        <translation>城市名称</translation>
    </message>
    <message>
        <source>License plate prefix</source>
        <translation>车牌前缀</translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation>车牌类型</translation>
    </message>
    <message>
        <source>Vehicle Brond Type</source>
        <translation>车辆品牌</translation>
    </message>
    <message>
        <source>Vehicle Size Type</source>
        <translation>车辆大小</translation>
    </message>
    <message>
        <source>Vehicle Color Type</source>
        <translation>车身颜色</translation>
    </message>
    <message>
        <source>Max Width</source>
        <translation>最大宽度</translation>
    </message>
    <message>
        <source>Min Width</source>
        <translation>最小宽度</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Plate Area and Config</source>
        <translation>车牌区域与配置</translation>
    </message>
    <message>
        <source>MaxWidth or MinWidth error.</source>
        <translation>最大宽度或最小宽度错误。</translation>
    </message>
    <message>
        <source>Set Area Set Config Failed</source>
        <translation>设置区域配置失败</translation>
    </message>
    <message>
        <source>Get Area Set Config Failed</source>
        <translation>获取区域配置失败</translation>
    </message>
    <message>
        <source>Get Area Set Config Success</source>
        <translation>获取区域配置成功</translation>
    </message>
    <message>
        <source>Set Area Set Config Success</source>
        <translation>设置区域配置成功</translation>
    </message>
</context>
<context>
    <name>CLPRRealPlayConfigWidget</name>
    <message>
        <source>Unkown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>等级</translation>
    </message>
    <message>
        <source>RC Mode</source>
        <translation>识别模式</translation>
    </message>
    <message>
        <source>Light Mode</source>
        <translation>补光模式</translation>
    </message>
    <message>
        <source>Recognize</source>
        <translation>识别</translation>
    </message>
    <message>
        <source>Open Gate</source>
        <translation>开闸</translation>
    </message>
    <message>
        <source>Set Area</source>
        <translation>设置区域</translation>
    </message>
    <message>
        <source>LPR Config</source>
        <translation>车牌识别配置</translation>
    </message>
    <message>
        <source>Led Show</source>
        <translation>LED 显示</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>ge</source>
        <translation>个</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Auto Adjust</source>
        <translation>自动调节</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Group Coil</source>
        <translation>组合线圈</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Free parking</source>
        <translation>空余车位</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>First Line</source>
        <translation>第一行</translation>
    </message>
    <message>
        <source>Second Line</source>
        <translation>第二行</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>车牌</translation>
    </message>
    <message>
        <source>Set Led Show Config Failed</source>
        <translation>设置 LED 显示配置失败</translation>
    </message>
    <message>
        <source>yuan</source>
        <translation>元</translation>
    </message>
    <message>
        <source>Set Led Show Config Success</source>
        <translation>设置 LED 显示配置成功</translation>
    </message>
    <message>
        <source>Open Gate Config Failed</source>
        <translation>开闸配置失败</translation>
    </message>
    <message>
        <source>Open Gate Config Success</source>
        <translation>开闸配置成功</translation>
    </message>
</context>
<context>
    <name>CLoadingWidget</name>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>设备:</translation>
    </message>
    <message>
        <source>Upgrade Failed</source>
        <translation>升级失败</translation>
    </message>
    <message>
        <source>Upgrade Success</source>
        <translation>升级成功</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>正在下载</translation>
    </message>
    <message>
        <source>SendData</source>
        <translation>正在发送数据</translation>
    </message>
    <message>
        <source>Upgrading</source>
        <translation>正在升级</translation>
    </message>
</context>
<context>
    <name>CLocalVolumes</name>
    <message>
        <source>Local Disk (%1)</source>
        <translation>本地磁盘 (%1)</translation>
    </message>
</context>
<context>
    <name>CLogCsvFile</name>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
</context>
<context>
    <name>CLogInfoClient</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation>开始预览</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>停止预览</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>开始录像</translation>
    </message>
    <message>
        <source>Stop Record</source>
        <translation>停止录像</translation>
    </message>
    <message>
        <source>Start Playback</source>
        <translation>开始回放</translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation>停止回放</translation>
    </message>
    <message>
        <source>Download Record</source>
        <translation>下载录像</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>打开声音</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>关闭声音</translation>
    </message>
    <message>
        <source>Start Talk</source>
        <translation>开始对讲</translation>
    </message>
    <message>
        <source>Stop Talk</source>
        <translation>停止对讲</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>云台控制</translation>
    </message>
    <message>
        <source>Change Video Color</source>
        <translation>更改视频颜色</translation>
    </message>
    <message>
        <source>Save View</source>
        <translation>保存视图</translation>
    </message>
    <message>
        <source>Remove View</source>
        <translation>删除视图</translation>
    </message>
    <message>
        <source>Call View</source>
        <translation>调用视图</translation>
    </message>
    <message>
        <source>Save Tour Node</source>
        <translation>保存轮巡节点</translation>
    </message>
    <message>
        <source>Remove Tour Node</source>
        <translation>删除轮巡节点</translation>
    </message>
    <message>
        <source>Call Tour</source>
        <translation>调用轮巡</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>BeginTime:</source>
        <translation>开始时间:</translation>
    </message>
    <message>
        <source>EndTime:</source>
        <translation>结束时间:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型:</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Operation Log</source>
        <translation>操作日志</translation>
    </message>
    <message>
        <source>Stream Type:</source>
        <translation>码流类型:</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>辅码流</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>本地回放</translation>
    </message>
    <message>
        <source>Device Playback</source>
        <translation>设备回放</translation>
    </message>
    <message>
        <source>No Power!</source>
        <translation>没有权限!</translation>
    </message>
    <message>
        <source>Begin time more than end time</source>
        <translation>开始时间晚于结束时间</translation>
    </message>
    <message>
        <source>No logs</source>
        <translation>没有日志</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Client log info export failed</source>
        <translation>客户端日志导出失败</translation>
    </message>
    <message>
        <source>Client log info export success</source>
        <translation>客户端日志导出成功</translation>
    </message>
    <message>
        <source>Client Log</source>
        <translation>客户端日志</translation>
    </message>
    <message>
        <source>Can not creat DeviceLog.txt!</source>
        <translation>无法创建 DeviceLog.txt!</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Open Gate</source>
        <translation>开闸</translation>
    </message>
    <message>
        <source>Exporting: %1 entries</source>
        <translation>正在导出: %1 条</translation>
    </message>
</context>
<context>
    <name>CLogInfoDevice</name>
    <message>
        <source>SystemManager</source>
        <translation>系统管理</translation>
    </message>
    <message>
        <source>ConfigOperation</source>
        <translation>配置操作</translation>
    </message>
    <message>
        <source>StorageManager</source>
        <translation>存储管理</translation>
    </message>
    <message>
        <source>AlarmEvent</source>
        <translation>报警事件</translation>
    </message>
    <message>
        <source>RecordOperation</source>
        <translation>录像操作</translation>
    </message>
    <message>
        <source>UserManager</source>
        <translation>用户管理</translation>
    </message>
    <message>
        <source>FileAccess</source>
        <translation>文件访问</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>Time Changed</source>
        <translation>时间已更改</translation>
    </message>
    <message>
        <source>Modify Time</source>
        <translation>修改时间</translation>
    </message>
    <message>
        <source>Recover Time</source>
        <translation>恢复时间</translation>
    </message>
    <message>
        <source>NTP</source>
        <translation>NTP</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>清除日志</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>设置时间</translation>
    </message>
    <message>
        <source>Nat Server</source>
        <translation>NAT 服务器</translation>
    </message>
    <message>
        <source>Save System State</source>
        <translation>保存系统状态</translation>
    </message>
    <message>
        <source>Set Driver</source>
        <translation>设置硬盘</translation>
    </message>
    <message>
        <source>ClearDriver</source>
        <translation>清除硬盘</translation>
    </message>
    <message>
        <source>Disk Over</source>
        <translation>磁盘满</translation>
    </message>
    <message>
        <source>Disk Changed</source>
        <translation>磁盘变更</translation>
    </message>
    <message>
        <source>Disk Error</source>
        <translation>磁盘错误</translation>
    </message>
    <message>
        <source>Manual Record</source>
        <translation>手动录像</translation>
    </message>
    <message>
        <source>Timing Record</source>
        <translation>定时录像</translation>
    </message>
    <message>
        <source>Close Record</source>
        <translation>关闭录像</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>添加用户</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>修改用户</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>删除用户</translation>
    </message>
    <message>
        <source>Modify Password</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>添加组</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>删除组</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>修改组</translation>
    </message>
    <message>
        <source>File Access Error</source>
        <translation>文件访问错误</translation>
    </message>
    <message>
        <source>File Search</source>
        <translation>文件搜索</translation>
    </message>
    <message>
        <source>File Access</source>
        <translation>文件访问</translation>
    </message>
    <message>
        <source>Local Alarm</source>
        <translation>本地报警</translation>
    </message>
    <message>
        <source>Alarm Net</source>
        <translation>网络报警</translation>
    </message>
    <message>
        <source>Alarm Manual</source>
        <translation>手动报警</translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Loss Detect</source>
        <translation>丢失检测</translation>
    </message>
    <message>
        <source>Camera Masking</source>
        <translation>视频遮挡</translation>
    </message>
    <message>
        <source>Video Split</source>
        <translation>视频分割</translation>
    </message>
    <message>
        <source>Storage Failure</source>
        <translation>存储设备故障</translation>
    </message>
    <message>
        <source>Storage Low Space</source>
        <translation>存储空间不足</translation>
    </message>
    <message>
        <source>Net Abort</source>
        <translation>网络断开</translation>
    </message>
    <message>
        <source>Storage Not Exist</source>
        <translation>存储设备不存在</translation>
    </message>
    <message>
        <source>IP Conflict</source>
        <translation>IP 冲突</translation>
    </message>
    <message>
        <source>Video Analyze</source>
        <translation>视频分析</translation>
    </message>
    <message>
        <source>Human Detect</source>
        <translation>人形检测</translation>
    </message>
    <message>
        <source>Face Detection</source>
        <translation>人脸检测</translation>
    </message>
    <message>
        <source>Event Start</source>
        <translation>事件开始</translation>
    </message>
    <message>
        <source>Event Stop</source>
        <translation>事件停止</translation>
    </message>
    <message>
        <source>Event Latch</source>
        <translation>事件锁存</translation>
    </message>
    <message>
        <source>GUI</source>
        <translation>GUI</translation>
    </message>
    <message>
        <source>Play Back</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>Video Widget</source>
        <translation>视频窗口</translation>
    </message>
    <message>
        <source>Video Color</source>
        <translation>视频颜色</translation>
    </message>
    <message>
        <source>OSD Info</source>
        <translation>OSD 信息</translation>
    </message>
    <message>
        <source>Alarm Out</source>
        <translation>报警输出</translation>
    </message>
    <message>
        <source>Clear Driver</source>
        <translation>清除硬盘</translation>
    </message>
    <message>
        <source>NetIP Conflict</source>
        <translation>网络 IP 冲突</translation>
    </message>
    <message>
        <source>NetCommon</source>
        <translation>网络通用</translation>
    </message>
    <message>
        <source>NetDNS</source>
        <translation>网络 DNS</translation>
    </message>
    <message>
        <source>MotionDetect</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>NetDHCP</source>
        <translation>网络 DHCP</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>EncodeStaticParam</source>
        <translation>编码静态参数</translation>
    </message>
    <message>
        <source>EncodeStaticParamV2</source>
        <translation>编码静态参数V2</translation>
    </message>
    <message>
        <source>Encode</source>
        <translation>编码</translation>
    </message>
    <message>
        <source>NetDDNS</source>
        <translation>网络 DDNS</translation>
    </message>
    <message>
        <source>NetEmail</source>
        <translation>网络邮件</translation>
    </message>
    <message>
        <source>NetNTP</source>
        <translation>网络 NTP</translation>
    </message>
    <message>
        <source>NetPPPoE</source>
        <translation>网络 PPPoE</translation>
    </message>
    <message>
        <source>Wifi</source>
        <translation>Wifi</translation>
    </message>
    <message>
        <source>Nat</source>
        <translation>NAT</translation>
    </message>
    <message>
        <source>RS485</source>
        <translation>RS485</translation>
    </message>
    <message>
        <source>Param</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>StorageNotExist</source>
        <translation>存储设备不存在</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>RemoteDeviceV3</source>
        <translation>远程设备V3</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Net3G</source>
        <translation>网络 3G</translation>
    </message>
    <message>
        <source>AlarmServer</source>
        <translation>报警服务器</translation>
    </message>
    <message>
        <source>DecodeParam</source>
        <translation>解码参数</translation>
    </message>
    <message>
        <source>Correspondent</source>
        <translation>通信</translation>
    </message>
    <message>
        <source>NetAlarm</source>
        <translation>网络报警</translation>
    </message>
    <message>
        <source>PTZAlarmProtocol</source>
        <translation>云台报警协议</translation>
    </message>
    <message>
        <source>AccountManual</source>
        <translation>账户管理</translation>
    </message>
    <message>
        <source>ExUserMap</source>
        <translation>扩展用户映射</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>向导</translation>
    </message>
    <message>
        <source>TimeZone</source>
        <translation>时区</translation>
    </message>
    <message>
        <source>VideoOut</source>
        <translation>视频输出</translation>
    </message>
    <message>
        <source>CarPlate</source>
        <translation>车牌</translation>
    </message>
    <message>
        <source>ParameterEx</source>
        <translation>扩展参数</translation>
    </message>
    <message>
        <source>NetAbort</source>
        <translation>网络断开</translation>
    </message>
    <message>
        <source>ParamEx</source>
        <translation>扩展参数</translation>
    </message>
    <message>
        <source>FtpAutoUpload</source>
        <translation>FTP 自动上传</translation>
    </message>
    <message>
        <source>TranCommData</source>
        <translation>透传数据</translation>
    </message>
    <message>
        <source>Check Time</source>
        <translation>校时</translation>
    </message>
    <message>
        <source>Server Error</source>
        <translation>服务器错误</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Begin Time:</source>
        <translation>开始时间:</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>结束时间:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型:</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>设备名称:</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>No Power!</source>
        <translation>没有权限!</translation>
    </message>
    <message>
        <source>Query device log failed</source>
        <translation>查询设备日志失败</translation>
    </message>
    <message>
        <source>Begin time more than end time</source>
        <translation>开始时间晚于结束时间</translation>
    </message>
    <message>
        <source>There is no device!</source>
        <translation>没有设备!</translation>
    </message>
    <message>
        <source>No logs</source>
        <translation>没有日志</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Do you want to clear the device log?</source>
        <translation>是否清除设备日志?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Several devices have this name: rename them before clearing the log</source>
        <translation>有多个设备使用此名称: 请先重命名再清除日志</translation>
    </message>
    <message>
        <source>Device log info export failed</source>
        <translation>设备日志导出失败</translation>
    </message>
    <message>
        <source>Device log info export success</source>
        <translation>设备日志导出成功</translation>
    </message>
    <message>
        <source>Save Fail</source>
        <translation>保存失败</translation>
    </message>
    <message>
        <source>Save Success !</source>
        <translation>保存成功!</translation>
    </message>
    <message>
        <source>Exporting: %1 entries</source>
        <translation>正在导出: %1 条</translation>
    </message>
</context>
<context>
    <name>CLogInfoWidget</name>
    <message>
        <source>Client</source>
        <translation>客户端</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
</context>
<context>
    <name>CLogStorage</name>
    <message>
        <source>Log Storage Ctrl</source>
        <translation>日志存储控制</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>内存</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>闪存</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CLoginDlg</name>
    <message>
        <source>Account Type:</source>
        <translation>账户类型:</translation>
    </message>
    <message>
        <source>UserName:</source>
        <translation>用户名:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码:</translation>
    </message>
    <message>
        <source>Remember Password</source>
        <translation>记住密码</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>还没有账户?</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>注册</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>LICENSE</source>
        <translation>许可协议</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>本地</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>云</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>平台</translation>
    </message>
    <message>
        <source>ARSP</source>
        <translation>ARSP</translation>
    </message>
    <message>
        <source>Identification failed: user is empty!</source>
        <translation>身份验证失败: 用户名为空!</translation>
    </message>
</context>
<context>
    <name>CLprBlackWhiteListConfigWidget</name>
    <message>
        <source>White List</source>
        <translation>白名单</translation>
    </message>
    <message>
        <source>Black List</source>
        <translation>黑名单</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Work Mode</source>
        <translation>工作模式</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>OffLine Work</source>
        <translation>离线工作</translation>
    </message>
    <message>
        <source>Always Work</source>
        <translation>始终工作</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>精确匹配</translation>
    </message>
    <message>
        <source>Iganre Chinese</source>
        <translation>忽略汉字</translation>
    </message>
    <message>
        <source>Similar Char</source>
        <translation>相似字符</translation>
    </message>
    <message>
        <source>Plain Char</source>
        <translation>普通字符</translation>
    </message>
    <message>
        <source>Misunderstanding length</source>
        <translation>误识别长度</translation>
    </message>
    <message>
        <source>Get Black White List Mode Config Failed</source>
        <translation>获取黑白名单模式配置失败</translation>
    </message>
    <message>
        <source>Set Black White List Mode Config Failed</source>
        <translation>设置黑白名单模式配置失败</translation>
    </message>
    <message>
        <source>Get Black White List Mode Config Success</source>
        <translation>获取黑白名单模式配置成功</translation>
    </message>
    <message>
        <source>Set Black White List Mode Config Success</source>
        <translation>设置黑白名单模式配置成功</translation>
    </message>
</context>
<context>
    <name>CLprConfigDialog</name>
    <message>
        <source>Plate Config</source>
        <translation>车牌配置</translation>
    </message>
    <message>
        <source>Entry Exit Set</source>
        <translation>出入口设置</translation>
    </message>
    <message>
        <source>Auto Control Gate</source>
        <translation>自动道闸</translation>
    </message>
    <message>
        <source>Led Config</source>
        <translation>LED 配置</translation>
    </message>
    <message>
        <source>Black and White List Mode</source>
        <translation>黑白名单模式</translation>
    </message>
    <message>
        <source>Import and Export</source>
        <translation>导入和导出</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CMainIni</name>
    <message>
        <source>CloudID</source>
        <translation>云ID</translation>
    </message>
</context>
<context>
    <name>CMainTabBar</name>
    <message>
        <source>default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Application of a new version is released, click to download</source>
        <translation>应用程序已发布新版本,点击下载</translation>
    </message>
    <message>
        <source>Change skin</source>
        <translation>更换皮肤</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Do you want to restart this application immediately?</source>
        <translation>您要立即重新启动本程序吗?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>还原</translation>
    </message>
</context>
<context>
    <name>CMapFile</name>
    <message>
        <source>The file holds no element.</source>
        <translation>文件中没有任何元素。</translation>
    </message>
</context>
<context>
    <name>CMapLabelItem</name>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
</context>
<context>
    <name>CMapPreviewFrame</name>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
</context>
<context>
    <name>CMapScene</name>
    <message>
        <source>Load picture from %1 false!</source>
        <translation>从 %1 加载图片失败!</translation>
    </message>
</context>
<context>
    <name>CMediaTables</name>
    <message>
        <source>D1</source>
        <translation>D1</translation>
    </message>
    <message>
        <source>HD1</source>
        <translation>HD1</translation>
    </message>
    <message>
        <source>BCIF</source>
        <translation>BCIF</translation>
    </message>
    <message>
        <source>CIF</source>
        <translation>CIF</translation>
    </message>
    <message>
        <source>QCIF</source>
        <translation>QCIF</translation>
    </message>
    <message>
        <source>VGA</source>
        <translation>VGA</translation>
    </message>
    <message>
        <source>QVGA</source>
        <translation>QVGA</translation>
    </message>
    <message>
        <source>SVCD</source>
        <translation>SVCD</translation>
    </message>
    <message>
        <source>QQVGA</source>
        <translation>QQVGA</translation>
    </message>
    <message>
        <source>ND1</source>
        <translation>ND1</translation>
    </message>
    <message>
        <source>960H</source>
        <translation>960H</translation>
    </message>
    <message>
        <source>720P</source>
        <translation>720P</translation>
    </message>
    <message>
        <source>960P</source>
        <translation>960P</translation>
    </message>
    <message>
        <source>UXGA</source>
        <translation>UXGA</translation>
    </message>
    <message>
        <source>1080P</source>
        <translation>1080P</translation>
    </message>
    <message>
        <source>WUXGA</source>
        <translation>WUXGA</translation>
    </message>
    <message>
        <source>2.5M</source>
        <translation>2.5M</translation>
    </message>
    <message>
        <source>3M</source>
        <translation>3M</translation>
    </message>
    <message>
        <source>5M</source>
        <translation>5M</translation>
    </message>
    <message>
        <source>1080N</source>
        <translation>1080N</translation>
    </message>
    <message>
        <source>4M</source>
        <translation>4M</translation>
    </message>
    <message>
        <source>6M</source>
        <translation>6M</translation>
    </message>
    <message>
        <source>8M</source>
        <translation>8M</translation>
    </message>
    <message>
        <source>12M</source>
        <translation>12M</translation>
    </message>
    <message>
        <source>4K</source>
        <translation>4K</translation>
    </message>
    <message>
        <source>720N</source>
        <translation>720N</translation>
    </message>
    <message>
        <source>WSVGA</source>
        <translation>WSVGA</translation>
    </message>
    <message>
        <source>NHD</source>
        <translation>NHD</translation>
    </message>
    <message>
        <source>3M_N</source>
        <translation>3M_N</translation>
    </message>
    <message>
        <source>4M_N</source>
        <translation>4M_N</translation>
    </message>
    <message>
        <source>5M_N</source>
        <translation>5M_N</translation>
    </message>
    <message>
        <source>4K_N</source>
        <translation>4K_N</translation>
    </message>
</context>
<context>
    <name>CModelManager</name>
    <message>
        <source>Video Loss</source>
        <translation>视频丢失</translation>
    </message>
    <message>
        <source>Exteranl</source>
        <translation>外部报警</translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>VideoAnalyse</source>
        <translation>视频分析</translation>
    </message>
    <message>
        <source>Video Blind</source>
        <translation>视频遮挡</translation>
    </message>
    <message>
        <source>Disk  Full</source>
        <translation>磁盘满</translation>
    </message>
    <message>
        <source>Disk Error</source>
        <translation>磁盘错误</translation>
    </message>
    <message>
        <source>Blur Check</source>
        <translation>模糊检测</translation>
    </message>
    <message>
        <source>Human Detect</source>
        <translation>人形检测</translation>
    </message>
    <message>
        <source>Face Detect</source>
        <translation>人脸检测</translation>
    </message>
    <message>
        <source>Happen </source>
        <translation>发生 </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Happen</source>
        <translation>发生</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>IP/Port</source>
        <translation>IP/端口</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>厂商</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Pswd Status</source>
        <translation>密码状态</translation>
    </message>
    <message>
        <source>Record Status</source>
        <translation>录像状态</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>连接数</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Processing Status</source>
        <translation>处理状态</translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Plan Name</source>
        <translation>预案名称</translation>
    </message>
    <message>
        <source>Plan Description</source>
        <translation>预案描述</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>设备状态</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>Upgrade Progress</source>
        <translation>升级进度</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Default Group</source>
        <translation>默认分组</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Norvik</source>
        <translation>Norvik</translation>
    </message>
    <message>
        <source>Altessa</source>
        <translation>Altessa</translation>
    </message>
    <message>
        <source>Quorra</source>
        <translation>Quorra</translation>
    </message>
    <message>
        <source>Pellam Pro</source>
        <translation>Pellam Pro</translation>
    </message>
    <message>
        <source>Pellam Cloud</source>
        <translation>Pellam Cloud</translation>
    </message>
    <message>
        <source>Pellam Lite</source>
        <translation>Pellam Lite</translation>
    </message>
    <message>
        <source>Unprocess</source>
        <translation>未处理</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>已处理</translation>
    </message>
</context>
<context>
    <name>CMonitorWidget</name>
    <message>
        <source>Fish Mode</source>
        <translation>鱼眼模式</translation>
    </message>
    <message>
        <source>Video Proportion</source>
        <translation>视频比例</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>原始</translation>
    </message>
    <message>
        <source>4:3</source>
        <translation>4:3</translation>
    </message>
    <message>
        <source>16:9</source>
        <translation>16:9</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>云台</translation>
    </message>
    <message>
        <source>Video Color</source>
        <translation>视频颜色</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Ceil</source>
        <translation>吸顶</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>壁挂</translation>
    </message>
</context>
<context>
    <name>CMultiChannelConfig</name>
    <message>
        <source>Remote Preview</source>
        <translation>远程预览</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>压缩</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Frame Rate(FPS)</source>
        <translation>帧率(FPS)</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>画质</translation>
    </message>
    <message>
        <source>Bit Rate(Kb/S)</source>
        <translation>码率(Kb/S)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>最差</translation>
    </message>
    <message>
        <source>Worse</source>
        <translation>较差</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>好</translation>
    </message>
    <message>
        <source>Better</source>
        <translation>较好</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最好</translation>
    </message>
</context>
<context>
    <name>CMyCloudWidget</name>
    <message>
        <source>Cloud</source>
        <translation>云</translation>
    </message>
    <message>
        <source>Cloud ID Name</source>
        <translation>云 ID 名称</translation>
    </message>
    <message>
        <source>Cloud Address</source>
        <translation>云地址</translation>
    </message>
    <message>
        <source>Register Address</source>
        <translation>注册地址</translation>
    </message>
</context>
<context>
    <name>CNETDDNSConfig</name>
    <message>
        <source>CNetDDNSConfig</source>
        <translation>CNetDDNSConfig</translation>
    </message>
    <message>
        <source>DDNS Type</source>
        <translation>DDNS 类型</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>域名</translation>
    </message>
    <message>
        <source>APPly</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Mac</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>DDNS Status</source>
        <translation>DDNS 状态</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Notes:
1. To add the domain name
   - Check Enable
   - Input the domain name and press Apply button at first,then 
     press OK button
2. To remove the domain name 
   - Uncheck the Enable and press Apply button at first,then press 
     OK button
3. Domain name field accepts only alpha numeric characters(a-z,0-9)
   are valid</source>
        <translation>说明:
1. 添加域名
   - 勾选启用
   - 先输入域名并点击应用按钮,然后
     点击确定按钮
2. 删除域名
   - 先取消勾选启用并点击应用按钮,然后
     点击确定按钮
3. 域名只接受字母和数字(a-z,0-9)
   为有效字符</translation>
    </message>
</context>
<context>
    <name>CNet3GConfig</name>
    <message>
        <source>CNet3GConfig</source>
        <translation>CNet3GConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>AP</source>
        <translation>AP</translation>
    </message>
    <message>
        <source>Dial Num</source>
        <translation>拨号号码</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>---------------------------------------------------</source>
        <translation>---------------------------------------------------</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>TD-SCDMA</source>
        <translation>TD-SCDMA</translation>
    </message>
    <message>
        <source>WCDMA</source>
        <translation>WCDMA</translation>
    </message>
    <message>
        <source>CDMA1X</source>
        <translation>CDMA1X</translation>
    </message>
    <message>
        <source>GPRS</source>
        <translation>GPRS</translation>
    </message>
    <message>
        <source>EVDO</source>
        <translation>EVDO</translation>
    </message>
    <message>
        <source>4G</source>
        <translation>4G</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>自动</translation>
    </message>
</context>
<context>
    <name>CNetARSPConfig</name>
    <message>
        <source>CNetARSPConfig</source>
        <translation>CNetARSPConfig</translation>
    </message>
    <message>
        <source>DDNS Type</source>
        <translation>DDNS 类型</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>服务器地址</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>服务器端口</translation>
    </message>
    <message>
        <source>Update Interval</source>
        <translation>更新间隔</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>域名</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>CNetAlarmCenterConfig</name>
    <message>
        <source>CNetAlarmCenterConfig</source>
        <translation>CNetAlarmCenterConfig</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>服务器地址</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>服务器端口</translation>
    </message>
    <message>
        <source>Alarm Report</source>
        <translation>报警上报</translation>
    </message>
    <message>
        <source>Log Report</source>
        <translation>日志上报</translation>
    </message>
</context>
<context>
    <name>CNetDASConfig</name>
    <message>
        <source>CNetDASConfig</source>
        <translation>CNetDASConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>SerialNO</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>服务器地址</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>服务器端口</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Port out of range</source>
        <translation>端口超出范围</translation>
    </message>
</context>
<context>
    <name>CNetDDNSConfig</name>
    <message>
        <source>Connecting...</source>
        <translation>正在连接...</translation>
    </message>
    <message>
        <source>Server is temporarily down, please try again later or contact support (912)</source>
        <translation>服务器暂时不可用,请稍后重试或联系技术支持 (912)</translation>
    </message>
    <message>
        <source>Domain name creation failed, please try again later or contact support (911)</source>
        <translation>域名创建失败,请稍后重试或联系技术支持 (911)</translation>
    </message>
    <message>
        <source>Domain name successfully created (910)</source>
        <translation>域名创建成功 (910)</translation>
    </message>
    <message>
        <source>Domain name replaced successfully (909)</source>
        <translation>域名替换成功 (909)</translation>
    </message>
    <message>
        <source>Domain name successfully updated (908)</source>
        <translation>域名更新成功 (908)</translation>
    </message>
    <message>
        <source>The Domain name is already in use, please choose a different Domain name (907)</source>
        <translation>该域名已被使用,请选择其他域名 (907)</translation>
    </message>
    <message>
        <source>Domain name creation failed, please try again later or contact support (906)</source>
        <translation>域名创建失败,请稍后重试或联系技术支持 (906)</translation>
    </message>
    <message>
        <source>Domain name creation failed, please try again later or contact support (905)</source>
        <translation>域名创建失败,请稍后重试或联系技术支持 (905)</translation>
    </message>
    <message>
        <source>Domain name creation failed, please try again later or contact support (904)</source>
        <translation>域名创建失败,请稍后重试或联系技术支持 (904)</translation>
    </message>
    <message>
        <source>This device is not allowed to work with Ravel DDNS – Free (903)</source>
        <translation>该设备不允许使用 Ravel DDNS – Free (903)</translation>
    </message>
    <message>
        <source>Domain name creation failed, please try again later or contact support (902)</source>
        <translation>域名创建失败,请稍后重试或联系技术支持 (902)</translation>
    </message>
    <message>
        <source>Please enter a valid domain name (901)</source>
        <translation>请输入有效的域名 (901)</translation>
    </message>
    <message>
        <source>Flood Detected 30 second block(803)</source>
        <translation>检测到请求过多,屏蔽 30 秒(803)</translation>
    </message>
    <message>
        <source>No record found(701)</source>
        <translation>未找到记录(701)</translation>
    </message>
    <message>
        <source>Domain name successfully removed(601)</source>
        <translation>域名删除成功(601)</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>失败!</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
</context>
<context>
    <name>CNetDHCPConfig</name>
    <message>
        <source>CNetDHCPConfig</source>
        <translation>CNetDHCPConfig</translation>
    </message>
</context>
<context>
    <name>CNetDetectDialog</name>
    <message>
        <source>Local Net Detect</source>
        <translation>本地网络检测</translation>
    </message>
    <message>
        <source>Remote Net Detect</source>
        <translation>远程网络检测</translation>
    </message>
    <message>
        <source>Net Traffic Detect</source>
        <translation>网络流量检测</translation>
    </message>
    <message>
        <source>Net Detect</source>
        <translation>网络检测</translation>
    </message>
</context>
<context>
    <name>CNetDeviceTest</name>
    <message>
        <source>Checking...</source>
        <translation>正在检测...</translation>
    </message>
    <message>
        <source>Checking Failed!</source>
        <translation>检测失败!</translation>
    </message>
    <message>
        <source>Test Success!</source>
        <translation>测试成功!</translation>
    </message>
    <message>
        <source>Connect Server Failed!</source>
        <translation>连接服务器失败!</translation>
    </message>
</context>
<context>
    <name>CNetDomainServerSetConfig</name>
    <message>
        <source>CNetDomainServerSetConfig</source>
        <translation>CNetDomainServerSetConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>服务器名称</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>服务器端口</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>心跳</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
</context>
<context>
    <name>CNetEmailConfig</name>
    <message>
        <source>CNetEmailConfig</source>
        <translation>CNetEmailConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>This Server Need Safe Connection</source>
        <translation>此服务器需要安全连接</translation>
    </message>
    <message>
        <source>SMTP Server</source>
        <translation>SMTP 服务器</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Mail SSL</source>
        <translation>邮件 SSL</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>发件人</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>收件人</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>主题</translation>
    </message>
</context>
<context>
    <name>CNetFTPConfig</name>
    <message>
        <source>CNetFTPConfig</source>
        <translation>CNetFTPConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>服务器地址</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>服务器端口</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>匿名</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Max File Len</source>
        <translation>最大文件长度</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Remote Path</source>
        <translation>远程路径</translation>
    </message>
</context>
<context>
    <name>CNetFarsightConfig</name>
    <message>
        <source>CNetFarsightConfig</source>
        <translation>CNetFarsightConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>MainAddress</source>
        <translation>主地址</translation>
    </message>
    <message>
        <source>AddressTips</source>
        <translation>IP地址或域名</translation>
    </message>
    <message>
        <source>MainPort</source>
        <translation>主端口</translation>
    </message>
    <message>
        <source>PortTips</source>
        <translation>范围：0-65535</translation>
    </message>
    <message>
        <source>ExtraAddress</source>
        <translation>备用地址</translation>
    </message>
    <message>
        <source>ExtraPort</source>
        <translation>备用端口</translation>
    </message>
</context>
<context>
    <name>CNetIPFiliter</name>
    <message>
        <source>CNetIPFiliter</source>
        <translation>CNetIPFiliter</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Restrict Type</source>
        <translation>限制类型</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Black list</source>
        <translation>黑名单</translation>
    </message>
    <message>
        <source>White list</source>
        <translation>白名单</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Licensed IP</source>
        <translation>允许的 IP</translation>
    </message>
    <message>
        <source>Disable IP</source>
        <translation>禁止的 IP</translation>
    </message>
    <message>
        <source>Please input IpAdress</source>
        <translation>请输入 IP 地址</translation>
    </message>
    <message>
        <source>IP is HostIP!</source>
        <translation>该 IP 为本机 IP!</translation>
    </message>
    <message>
        <source>IP is existed in BannedList !</source>
        <translation>该 IP 已在黑名单中!</translation>
    </message>
    <message>
        <source>IP is existed in TrustList !</source>
        <translation>该 IP 已在白名单中!</translation>
    </message>
    <message>
        <source>list full</source>
        <translation>列表已满</translation>
    </message>
    <message>
        <source>Please select one item!</source>
        <translation>请选择一项!</translation>
    </message>
</context>
<context>
    <name>CNetIpv6Config</name>
    <message>
        <source>CNetIpv6Config</source>
        <translation>CNetIpv6Config</translation>
    </message>
    <message>
        <source>LinkAddress</source>
        <translation>链路地址</translation>
    </message>
    <message>
        <source>fe80::1/64</source>
        <translation>fe80::1/64</translation>
    </message>
    <message>
        <source>IPv6 Address</source>
        <translation>IPv6 地址</translation>
    </message>
    <message>
        <source>2001:db8::10</source>
        <translation>2001:db8::10</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>64</source>
        <translation>64</translation>
    </message>
    <message>
        <source>DefaultGateWay</source>
        <translation>默认网关</translation>
    </message>
    <message>
        <source>2001:db8::1</source>
        <translation>2001:db8::1</translation>
    </message>
    <message>
        <source>DNS Tip</source>
        <translation>DNS 提示</translation>
    </message>
    <message>
        <source>PrimaryDNS</source>
        <translation>首选 DNS</translation>
    </message>
    <message>
        <source>SecondaryDNS</source>
        <translation>备用 DNS</translation>
    </message>
    <message>
        <source>IPv6 invalid</source>
        <translation>IPv6 无效</translation>
    </message>
    <message>
        <source>Gateway invalid</source>
        <translation>网关无效</translation>
    </message>
    <message>
        <source>Set prefix error</source>
        <translation>设置前缀错误</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>前缀</translation>
    </message>
</context>
<context>
    <name>CNetKeyBoardConfig</name>
    <message>
        <source>CNetKeyBoardConfig</source>
        <translation>CNetKeyBoardConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>TransferPro</source>
        <translation>传输协议</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
</context>
<context>
    <name>CNetLocalSDKPlatformConfig</name>
    <message>
        <source>CNetLocalSDKPlatformConfig</source>
        <translation>CNetLocalSDKPlatformConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>NetISP</source>
        <translation>网络运营商</translation>
    </message>
    <message>
        <source>DeviceName</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>DomionID</source>
        <translation>域 ID</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Media Mode</source>
        <translation>媒体模式</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Playback Mode</source>
        <translation>回放模式</translation>
    </message>
    <message>
        <source>NetService</source>
        <translation>网络服务</translation>
    </message>
    <message>
        <source>ISP_AUTO</source>
        <translation>运营商_自动</translation>
    </message>
    <message>
        <source>ISP_TELCOM</source>
        <translation>运营商_电信</translation>
    </message>
    <message>
        <source>ISP_UNIONCOM</source>
        <translation>运营商_联通</translation>
    </message>
    <message>
        <source>ISP_CNC</source>
        <translation>运营商_网通</translation>
    </message>
    <message>
        <source>ISP_MOBILE</source>
        <translation>运营商_移动</translation>
    </message>
    <message>
        <source>ISP_USER</source>
        <translation>运营商_自定义</translation>
    </message>
</context>
<context>
    <name>CNetLostConetLogDetail</name>
    <message>
        <source>Lost Info Detail</source>
        <translation>掉线信息详情</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>LostTime</source>
        <translation>掉线时间</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Device dropped in the past week</source>
        <translation>过去一周内掉线的设备</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Real-time diagnosis</source>
        <translation>实时诊断</translation>
    </message>
    <message>
        <source>Network tools</source>
        <translation>网络工具</translation>
    </message>
    <message>
        <source>Diagnosis</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>次数</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>设备未连接</translation>
    </message>
    <message>
        <source>Device connected</source>
        <translation>设备已连接</translation>
    </message>
    <message>
        <source>Export Log File</source>
        <translation>导出日志文件</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>导出失败</translation>
    </message>
    <message>
        <source>Export Failed: %1</source>
        <translation>导出失败: %1</translation>
    </message>
    <message>
        <source>Export Success</source>
        <translation>导出成功</translation>
    </message>
</context>
<context>
    <name>CNetLostConetLogInfo</name>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>LostTime</source>
        <translation>掉线时间</translation>
    </message>
    <message>
        <source>Last Lost Time</source>
        <translation>最后掉线时间</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Reset Log</source>
        <translation>重置日志</translation>
    </message>
    <message>
        <source>Get Lost Connect Info </source>
        <translation>获取掉线信息 </translation>
    </message>
    <message>
        <source>On Line</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Detail Info</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>Reset Data</source>
        <translation>重置数据</translation>
    </message>
    <message>
        <source>Turning off this function will clear the data, whether to continue?</source>
        <translation>关闭此功能将清除数据,是否继续?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Set Local Network Detection </source>
        <translation>设置本地网络检测 </translation>
    </message>
    <message>
        <source>Set Local Network Detection Success</source>
        <translation>设置本地网络检测成功</translation>
    </message>
    <message>
        <source>Reset Data </source>
        <translation>重置数据 </translation>
    </message>
</context>
<context>
    <name>CNetMobileConfig</name>
    <message>
        <source>CNetMobileConfig</source>
        <translation>CNetMobileConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Port out of range</source>
        <translation>端口超出范围</translation>
    </message>
</context>
<context>
    <name>CNetMultiCast</name>
    <message>
        <source>CNetMultiCast</source>
        <translation>CNetMultiCast</translation>
    </message>
</context>
<context>
    <name>CNetNTPConfig</name>
    <message>
        <source>CNetNTPConfig</source>
        <translation>CNetNTPConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Auto Select Server</source>
        <translation>自动选择服务器</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>时区</translation>
    </message>
    <message>
        <source>Update Interval</source>
        <translation>更新间隔</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Port out of range</source>
        <translation>端口超出范围</translation>
    </message>
    <message>
        <source>Update interval out of range</source>
        <translation>更新间隔超出范围</translation>
    </message>
    <message>
        <source>NTP server address error</source>
        <translation>NTP 服务器地址错误</translation>
    </message>
    <message>
        <source>GMT+00:00</source>
        <translation>GMT+00:00</translation>
    </message>
    <message>
        <source>GMT+01:00</source>
        <translation>GMT+01:00</translation>
    </message>
    <message>
        <source>GMT+02:00</source>
        <translation>GMT+02:00</translation>
    </message>
    <message>
        <source>GMT+03:00</source>
        <translation>GMT+03:00</translation>
    </message>
    <message>
        <source>GMT+03:30</source>
        <translation>GMT+03:30</translation>
    </message>
    <message>
        <source>GMT+04:00</source>
        <translation>GMT+04:00</translation>
    </message>
    <message>
        <source>GMT+04:30</source>
        <translation>GMT+04:30</translation>
    </message>
    <message>
        <source>GMT+05:00</source>
        <translation>GMT+05:00</translation>
    </message>
    <message>
        <source>GMT+05:30</source>
        <translation>GMT+05:30</translation>
    </message>
    <message>
        <source>GMT+05:45</source>
        <translation>GMT+05:45</translation>
    </message>
    <message>
        <source>GMT+06:00</source>
        <translation>GMT+06:00</translation>
    </message>
    <message>
        <source>GMT+06:30</source>
        <translation>GMT+06:30</translation>
    </message>
    <message>
        <source>GMT+07:00</source>
        <translation>GMT+07:00</translation>
    </message>
    <message>
        <source>GMT+08:00</source>
        <translation>GMT+08:00</translation>
    </message>
    <message>
        <source>GMT+09:00</source>
        <translation>GMT+09:00</translation>
    </message>
    <message>
        <source>GMT+09:30</source>
        <translation>GMT+09:30</translation>
    </message>
    <message>
        <source>GMT+10:00</source>
        <translation>GMT+10:00</translation>
    </message>
    <message>
        <source>GMT+11:00</source>
        <translation>GMT+11:00</translation>
    </message>
    <message>
        <source>GMT+12:00</source>
        <translation>GMT+12:00</translation>
    </message>
    <message>
        <source>GMT+13:00</source>
        <translation>GMT+13:00</translation>
    </message>
    <message>
        <source>GMT-01:00</source>
        <translation>GMT-01:00</translation>
    </message>
    <message>
        <source>GMT-02:00</source>
        <translation>GMT-02:00</translation>
    </message>
    <message>
        <source>GMT-03:00</source>
        <translation>GMT-03:00</translation>
    </message>
    <message>
        <source>GMT-03:30</source>
        <translation>GMT-03:30</translation>
    </message>
    <message>
        <source>GMT-04:00</source>
        <translation>GMT-04:00</translation>
    </message>
    <message>
        <source>GMT-05:00</source>
        <translation>GMT-05:00</translation>
    </message>
    <message>
        <source>GMT-06:00</source>
        <translation>GMT-06:00</translation>
    </message>
    <message>
        <source>GMT-07:00</source>
        <translation>GMT-07:00</translation>
    </message>
    <message>
        <source>GMT-08:00</source>
        <translation>GMT-08:00</translation>
    </message>
    <message>
        <source>GMT-09:00</source>
        <translation>GMT-09:00</translation>
    </message>
    <message>
        <source>GMT-10:00</source>
        <translation>GMT-10:00</translation>
    </message>
    <message>
        <source>GMT-11:00</source>
        <translation>GMT-11:00</translation>
    </message>
    <message>
        <source>GMT-12:00</source>
        <translation>GMT-12:00</translation>
    </message>
</context>
<context>
    <name>CNetPMSConfig</name>
    <message>
        <source>CNetPMSConfig</source>
        <translation>CNetPMSConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>服务器地址</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>服务器端口</translation>
    </message>
    <message>
        <source>BoxID</source>
        <translation>盒子 ID</translation>
    </message>
    <message>
        <source>MaxSub</source>
        <translation>最大订阅数</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>CNetPPOEConfig</name>
    <message>
        <source>CNetPPOEConfig</source>
        <translation>CNetPPOEConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
</context>
<context>
    <name>CNetPellamCloudConfig</name>
    <message>
        <source>CNetPellamCloudConfig</source>
        <translation>CNetPellamCloudConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>MTU</source>
        <translation>MTU</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>字节</translation>
    </message>
    <message>
        <source>IGMP</source>
        <translation>IGMP</translation>
    </message>
    <message>
        <source>SNMP</source>
        <translation>SNMP</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>iPhone APP</source>
        <translation>iPhone 应用</translation>
    </message>
    <message>
        <source>Android APP</source>
        <translation>Android 应用</translation>
    </message>
    <message>
        <source>Cloud ID</source>
        <translation>云 ID</translation>
    </message>
    <message>
        <source>MTU out of range</source>
        <translation>MTU 超出范围</translation>
    </message>
</context>
<context>
    <name>CNetPhoneConfig</name>
    <message>
        <source>CNetPhoneConfig</source>
        <translation>CNetPhoneConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>PhoneNum1</source>
        <translation>电话号码1</translation>
    </message>
    <message>
        <source>PhoneNum2</source>
        <translation>电话号码2</translation>
    </message>
    <message>
        <source>PhoneNum3</source>
        <translation>电话号码3</translation>
    </message>
    <message>
        <source>SendTimes</source>
        <translation>发送次数</translation>
    </message>
</context>
<context>
    <name>CNetPhoneMultiMediaMsgConfig</name>
    <message>
        <source>CNetPhoneMultiMediaMsgConfig</source>
        <translation>CNetPhoneMultiMediaMsgConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>PhoneNum1</source>
        <translation>电话号码1</translation>
    </message>
    <message>
        <source>PhoneNum2</source>
        <translation>电话号码2</translation>
    </message>
    <message>
        <source>PhoneNum3</source>
        <translation>电话号码3</translation>
    </message>
    <message>
        <source>GateWayDomain</source>
        <translation>网关域名</translation>
    </message>
    <message>
        <source>GateWayPort</source>
        <translation>网关端口</translation>
    </message>
    <message>
        <source>MmscDomain</source>
        <translation>彩信中心域名</translation>
    </message>
    <message>
        <source>MmscPort</source>
        <translation>彩信中心端口</translation>
    </message>
</context>
<context>
    <name>CNetRTSPConfig</name>
    <message>
        <source>CNetRTSPConfig</source>
        <translation>CNetRTSPConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>RTP</source>
        <translation>RTP</translation>
    </message>
    <message>
        <source>Port Conflict</source>
        <translation>端口冲突</translation>
    </message>
    <message>
        <source>TCP Port</source>
        <translation>TCP 端口</translation>
    </message>
    <message>
        <source>Http Port</source>
        <translation>HTTP 端口</translation>
    </message>
    <message>
        <source>RTSP Port</source>
        <translation>RTSP 端口</translation>
    </message>
    <message>
        <source>Onvif Port</source>
        <translation>Onvif 端口</translation>
    </message>
    <message>
        <source> and </source>
        <translation> 与 </translation>
    </message>
    <message>
        <source> Conflict</source>
        <translation> 冲突</translation>
    </message>
</context>
<context>
    <name>CNetSPVMNConfig</name>
    <message>
        <source>CNetSPVMNConfig</source>
        <translation>CNetSPVMNConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>SerSerialNo</source>
        <translation>服务器序列号</translation>
    </message>
    <message>
        <source>SerDomain</source>
        <translation>服务器域</translation>
    </message>
    <message>
        <source>SerIP</source>
        <translation>服务器 IP</translation>
    </message>
    <message>
        <source>SerPort</source>
        <translation>服务器端口</translation>
    </message>
    <message>
        <source>DevNo</source>
        <translation>设备编号</translation>
    </message>
    <message>
        <source>RegPasswd</source>
        <translation>注册密码</translation>
    </message>
    <message>
        <source>LocalSer</source>
        <translation>本地服务</translation>
    </message>
    <message>
        <source>RegEffect</source>
        <translation>注册有效期</translation>
    </message>
    <message>
        <source>HeartBeat</source>
        <translation>心跳</translation>
    </message>
    <message>
        <source>SipIP</source>
        <translation>SIP IP</translation>
    </message>
    <message>
        <source>--------------------------------------------------------------------------------</source>
        <translation>--------------------------------------------------------------------------------</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>ChanSerialNo</source>
        <translation>通道序列号</translation>
    </message>
    <message>
        <source>AlarmLevel</source>
        <translation>报警级别</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>AlarmSerialNo</source>
        <translation>报警序列号</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
</context>
<context>
    <name>CNetSerialTransConfig</name>
    <message>
        <source>CNetSerialTransConfig</source>
        <translation>CNetSerialTransConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>TransFunction</source>
        <translation>串口透传</translation>
    </message>
    <message>
        <source>Prototype</source>
        <translation>原型</translation>
    </message>
    <message>
        <source>ServerName</source>
        <translation>服务器名称</translation>
    </message>
    <message>
        <source>HostPort</source>
        <translation>主机端口</translation>
    </message>
    <message>
        <source>RS485</source>
        <translation>RS485</translation>
    </message>
    <message>
        <source>RS232</source>
        <translation>RS232</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
</context>
<context>
    <name>CNetTCPIPConfig</name>
    <message>
        <source>CNetTCPIPConfig</source>
        <translation>CNetTCPIPConfig</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>网卡</translation>
    </message>
    <message>
        <source>Enable DHCP</source>
        <translation>启用 DHCP</translation>
    </message>
    <message>
        <source>Enable ADAP</source>
        <translation>启用 ADAP</translation>
    </message>
    <message>
        <source>IPV6</source>
        <translation>IPV6</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Submask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>Primary DNS</source>
        <translation>首选 DNS</translation>
    </message>
    <message>
        <source>Secondary DNS</source>
        <translation>备用 DNS</translation>
    </message>
    <message>
        <source>TCP Port</source>
        <translation>TCP 端口</translation>
    </message>
    <message>
        <source>Http Port</source>
        <translation>HTTP 端口</translation>
    </message>
    <message>
        <source>Onvif Port</source>
        <translation>Onvif 端口</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC 地址</translation>
    </message>
    <message>
        <source>OnvifProtect</source>
        <translation>Onvif 保护</translation>
    </message>
    <message>
        <source>Enable High Speed Download</source>
        <translation>启用高速下载</translation>
    </message>
    <message>
        <source>Network Transmission Policy</source>
        <translation>网络传输策略</translation>
    </message>
    <message>
        <source>IP address error</source>
        <translation>IP 地址错误</translation>
    </message>
    <message>
        <source>Submask address error</source>
        <translation>子网掩码错误</translation>
    </message>
    <message>
        <source>SetSubMarkFailed</source>
        <translation>设置子网掩码失败</translation>
    </message>
    <message>
        <source>Gateway address error</source>
        <translation>网关地址错误</translation>
    </message>
    <message>
        <source>SetGatewayFailed</source>
        <translation>设置网关失败</translation>
    </message>
    <message>
        <source>DNS address error</source>
        <translation>DNS 地址错误</translation>
    </message>
    <message>
        <source>Port Conflict</source>
        <translation>端口冲突</translation>
    </message>
    <message>
        <source>RTSP Port</source>
        <translation>RTSP 端口</translation>
    </message>
    <message>
        <source> and </source>
        <translation> 与 </translation>
    </message>
    <message>
        <source> Conflict</source>
        <translation> 冲突</translation>
    </message>
    <message>
        <source>Wired Interface</source>
        <translation>有线网卡</translation>
    </message>
    <message>
        <source>Adaptive</source>
        <translation>自适应</translation>
    </message>
    <message>
        <source>QualityPre</source>
        <translation>画质优先</translation>
    </message>
    <message>
        <source>FluencyPre</source>
        <translation>流畅优先</translation>
    </message>
    <message>
        <source>TransMission</source>
        <translation>传输</translation>
    </message>
    <message>
        <source>Save Config</source>
        <translation>保存配置</translation>
    </message>
    <message>
        <source>No answer from the device; it may have moved to its new address</source>
        <translation>设备无应答;它可能已切换到新地址</translation>
    </message>
</context>
<context>
    <name>CNetTrafficDetection</name>
    <message>
        <source>Network Port</source>
        <translation>网口</translation>
    </message>
    <message>
        <source>Trans Rate</source>
        <translation>发送速率</translation>
    </message>
    <message>
        <source>Receive Rate</source>
        <translation>接收速率</translation>
    </message>
    <message>
        <source>Trans Rate:</source>
        <translation>发送速率:</translation>
    </message>
    <message>
        <source>Receive Rate:</source>
        <translation>接收速率:</translation>
    </message>
    <message>
        <source>Stop Net Traffic Data Failed</source>
        <translation>停止网络流量数据失败</translation>
    </message>
</context>
<context>
    <name>CNetUPNPConfig</name>
    <message>
        <source>CNetUPNPConfig</source>
        <translation>CNetUPNPConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Http Port</source>
        <translation>HTTP 端口</translation>
    </message>
    <message>
        <source>Tcp Port</source>
        <translation>TCP 端口</translation>
    </message>
    <message>
        <source>Mobile Port</source>
        <translation>手机端口</translation>
    </message>
    <message>
        <source>UPNP Tip</source>
        <translation>UPNP 提示</translation>
    </message>
    <message>
        <source>Make sure UPNP is running on rounter,before using this.</source>
        <translation>使用前请确保路由器上已启用 UPNP。</translation>
    </message>
</context>
<context>
    <name>CNetVPNConfig</name>
    <message>
        <source>CNetVPNConfig</source>
        <translation>CNetVPNConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>ServerName</source>
        <translation>服务器名称</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
</context>
<context>
    <name>CNetWifiConfig</name>
    <message>
        <source>CNetWifiConfig</source>
        <translation>CNetWifiConfig</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Encryp Type</source>
        <translation>加密类型</translation>
    </message>
    <message>
        <source>Key Type</source>
        <translation>密钥类型</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>SubMask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Default GateWay</source>
        <translation>默认网关</translation>
    </message>
    <message>
        <source>AuthMode</source>
        <translation>认证方式</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>信号</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>十六进制</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>IP address error</source>
        <translation>IP 地址错误</translation>
    </message>
    <message>
        <source>Submask address error</source>
        <translation>子网掩码错误</translation>
    </message>
    <message>
        <source>Gateway address error</source>
        <translation>网关地址错误</translation>
    </message>
    <message>
        <source>SetGatewayFailed!</source>
        <translation>设置网关失败!</translation>
    </message>
    <message>
        <source>NoSignal</source>
        <translation>无信号</translation>
    </message>
    <message>
        <source>VeryLow</source>
        <translation>很低</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>好</translation>
    </message>
    <message>
        <source>VeryGood</source>
        <translation>很好</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>极好</translation>
    </message>
</context>
<context>
    <name>CNetworkConfig</name>
    <message>
        <source>3G</source>
        <translation>3G</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>手机</translation>
    </message>
    <message>
        <source>NTP</source>
        <translation>NTP</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>云</translation>
    </message>
    <message>
        <source>PPPoE</source>
        <translation>PPPoE</translation>
    </message>
    <message>
        <source>RTSP</source>
        <translation>RTSP</translation>
    </message>
    <message>
        <source>TCP/IP</source>
        <translation>TCP/IP</translation>
    </message>
    <message>
        <source>UPNP</source>
        <translation>UPNP</translation>
    </message>
    <message>
        <source>Wifi</source>
        <translation>Wifi</translation>
    </message>
    <message>
        <source>Alarm Center</source>
        <translation>报警中心</translation>
    </message>
    <message>
        <source>ARSP</source>
        <translation>ARSP</translation>
    </message>
    <message>
        <source>DAS</source>
        <translation>DAS</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮件</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>IPFiliter</source>
        <translation>IP 过滤</translation>
    </message>
    <message>
        <source>DDNS</source>
        <translation>DDNS</translation>
    </message>
    <message>
        <source>Domain Server</source>
        <translation>域名服务器</translation>
    </message>
    <message>
        <source>Farsight</source>
        <translation>Farsight</translation>
    </message>
    <message>
        <source>IPV6</source>
        <translation>IPV6</translation>
    </message>
    <message>
        <source>Key Board</source>
        <translation>键盘</translation>
    </message>
    <message>
        <source>LocalSDKPlatForm</source>
        <translation>本地 SDK 平台</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>PhoneMultiMsg</source>
        <translation>彩信</translation>
    </message>
    <message>
        <source>PMS</source>
        <translation>PMS</translation>
    </message>
    <message>
        <source>TransFunction</source>
        <translation>串口透传</translation>
    </message>
    <message>
        <source>SPVMN</source>
        <translation>SPVMN</translation>
    </message>
    <message>
        <source>VPN</source>
        <translation>VPN</translation>
    </message>
</context>
<context>
    <name>CNetworkTools</name>
    <message>
        <source>Packets Recv</source>
        <translation>已接收数据包</translation>
    </message>
    <message>
        <source>Packets Loss</source>
        <translation>丢失数据包</translation>
    </message>
    <message>
        <source>Packet loss rate</source>
        <translation>丢包率</translation>
    </message>
    <message>
        <source>Minimum response time</source>
        <translation>最小响应时间</translation>
    </message>
    <message>
        <source>Average response time</source>
        <translation>平均响应时间</translation>
    </message>
    <message>
        <source>Maximum response time</source>
        <translation>最大响应时间</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Ping Gateway</source>
        <translation>Ping 网关</translation>
    </message>
    <message>
        <source>Set Ping Address Failed</source>
        <translation>设置 Ping 地址失败</translation>
    </message>
    <message>
        <source>Stop Ping Address Failed</source>
        <translation>停止 Ping 地址失败</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Response Time Out</source>
        <translation>响应超时</translation>
    </message>
</context>
<context>
    <name>CNetworkToolsDlg</name>
    <message>
        <source>Network Tools</source>
        <translation>网络工具</translation>
    </message>
</context>
<context>
    <name>CNewPlanLinkage</name>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>报警输出</translation>
    </message>
</context>
<context>
    <name>CNewPlanLinkageTab</name>
    <message>
        <source>Linkage Channel</source>
        <translation>联动通道</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预置点</translation>
    </message>
    <message>
        <source>Remaining time(s)</source>
        <translation>剩余时间(秒)</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
</context>
<context>
    <name>CNewPlanSource</name>
    <message>
        <source>Alarm Type</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <source>Null</source>
        <translation>空</translation>
    </message>
    <message>
        <source>Cameca Masking</source>
        <translation>视频遮挡</translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Vdieo Loss</source>
        <translation>视频丢失</translation>
    </message>
    <message>
        <source>Disk Full</source>
        <translation>磁盘满</translation>
    </message>
    <message>
        <source>Disk Error</source>
        <translation>磁盘错误</translation>
    </message>
    <message>
        <source>External</source>
        <translation>外部报警</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Camera Masking</source>
        <translation>视频遮挡</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>视频丢失</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
</context>
<context>
    <name>COsdInfoDlg</name>
    <message>
        <source>COsdInfoDlg</source>
        <translation>COsdInfoDlg</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>COtherToolFunctionConfig</name>
    <message>
        <source>COtherToolFunctionConfig</source>
        <translation>COtherToolFunctionConfig</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Local Upgrade:</source>
        <translation>本地升级:</translation>
    </message>
    <message>
        <source>FileName</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Online Upgrade:</source>
        <translation>在线升级:</translation>
    </message>
    <message>
        <source>12345679</source>
        <translation>12345679</translation>
    </message>
    <message>
        <source>Auto Maintenance</source>
        <translation>自动维护</translation>
    </message>
    <message>
        <source>AutoReboot</source>
        <translation>自动重启</translation>
    </message>
    <message>
        <source>At</source>
        <translation>于</translation>
    </message>
    <message>
        <source>AutoDelete</source>
        <translation>自动删除</translation>
    </message>
    <message>
        <source>DaysAgo</source>
        <translation>天前</translation>
    </message>
    <message>
        <source>OnLineUpgrade</source>
        <translation>在线升级</translation>
    </message>
    <message>
        <source>AutoUpgrade</source>
        <translation>自动升级</translation>
    </message>
    <message>
        <source>Import and Export</source>
        <translation>导入和导出</translation>
    </message>
    <message>
        <source>ImportConfig</source>
        <translation>导入配置</translation>
    </message>
    <message>
        <source>ExportConfig</source>
        <translation>导出配置</translation>
    </message>
    <message>
        <source>ImportLog</source>
        <translation>导入日志</translation>
    </message>
    <message>
        <source>ExportLog</source>
        <translation>导出日志</translation>
    </message>
    <message>
        <source>Export IPC Log</source>
        <translation>导出 IPC 日志</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>Everyday</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>DeleteNever</source>
        <translation>从不删除</translation>
    </message>
    <message>
        <source>DeleteCustom</source>
        <translation>自定义删除</translation>
    </message>
    <message>
        <source>The device did not answer in time</source>
        <translation>设备未及时应答</translation>
    </message>
    <message>
        <source>Online Failed</source>
        <translation>在线升级失败</translation>
    </message>
    <message>
        <source>Online Version New</source>
        <translation>在线版本为最新</translation>
    </message>
    <message>
        <source>Upgrade File</source>
        <translation>升级文件</translation>
    </message>
    <message>
        <source>The upgrade filepath is too long!</source>
        <translation>升级文件路径过长!</translation>
    </message>
    <message>
        <source>Please select a upgrade file!</source>
        <translation>请选择升级文件!</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The device will be upgraded with %1 and restart. Continue?</source>
        <translation>设备将使用 %1 升级并重启。是否继续?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>The device will be upgraded to %1 and restart. Continue?</source>
        <translation>设备将升级到 %1 并重启。是否继续?</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 已存在。是否替换?</translation>
    </message>
    <message>
        <source>An import or export is still running</source>
        <translation>导入或导出仍在进行中</translation>
    </message>
    <message>
        <source>Import Config File</source>
        <translation>导入配置文件</translation>
    </message>
    <message>
        <source>Cfg (*.cfg)</source>
        <translation>配置文件 (*.cfg)</translation>
    </message>
    <message>
        <source>Open File Failed</source>
        <translation>打开文件失败</translation>
    </message>
    <message>
        <source>The file path is too long</source>
        <translation>文件路径过长</translation>
    </message>
    <message>
        <source>The configuration file is larger than %1 bytes</source>
        <translation>配置文件大于 %1 字节</translation>
    </message>
    <message>
        <source>Import Config Success!</source>
        <translation>导入配置成功!</translation>
    </message>
    <message>
        <source>Import Config Failed!</source>
        <translation>导入配置失败!</translation>
    </message>
    <message>
        <source>Save Config</source>
        <translation>保存配置</translation>
    </message>
    <message>
        <source>Whether to restart immediately?</source>
        <translation>是否立即重启?</translation>
    </message>
    <message>
        <source>Export Config File</source>
        <translation>导出配置文件</translation>
    </message>
    <message>
        <source>Export Config Success!</source>
        <translation>导出配置成功!</translation>
    </message>
    <message>
        <source>Export IPC Log Failed!</source>
        <translation>导出 IPC 日志失败!</translation>
    </message>
    <message>
        <source>Export IPC Log Success!</source>
        <translation>导出 IPC 日志成功!</translation>
    </message>
</context>
<context>
    <name>COutputModeConfig</name>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Unsupport character</source>
        <translation>不支持的字符</translation>
    </message>
</context>
<context>
    <name>CPTZConfig</name>
    <message>
        <source>CPTZConfig</source>
        <translation>CPTZConfig</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>云台</translation>
    </message>
    <message>
        <source>RS485</source>
        <translation>RS485</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>数据位</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>停止位</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>校验</translation>
    </message>
    <message>
        <source>Powerboot</source>
        <translation>开机动作</translation>
    </message>
    <message>
        <source>PoweroffState</source>
        <translation>断电状态</translation>
    </message>
    <message>
        <source>PresetState</source>
        <translation>预置点状态</translation>
    </message>
    <message>
        <source>TourState</source>
        <translation>巡航状态</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>This channel has no PTZ settings on the device</source>
        <translation>该通道在设备上没有云台设置</translation>
    </message>
</context>
<context>
    <name>CPeaInHumanPed</name>
    <message>
        <source>Regulation Painting</source>
        <translation>规则绘制</translation>
    </message>
    <message>
        <source>Cordon</source>
        <translation>警戒线</translation>
    </message>
    <message>
        <source>alertArea</source>
        <translation>警戒区域</translation>
    </message>
    <message>
        <source>Show traces</source>
        <translation>显示轨迹</translation>
    </message>
    <message>
        <source>DisplayRegulation</source>
        <translation>显示规则</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CPictureReader</name>
    <message>
        <source>The picture is %1 x %2 pixels, too large to be shown. A picture may have at most %3 pixels on a side and %4 million pixels in all.</source>
        <translation>图片为 %1 x %2 像素,太大无法显示。图片每边最多 %3 像素,总计最多 %4 百万像素。</translation>
    </message>
</context>
<context>
    <name>CPlayBackViewWidget</name>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CPlayViewWidget</name>
    <message>
        <source>1/8X</source>
        <translation>1/8X</translation>
    </message>
    <message>
        <source>1/4X</source>
        <translation>1/4X</translation>
    </message>
    <message>
        <source>1/2X</source>
        <translation>1/2X</translation>
    </message>
    <message>
        <source>1X</source>
        <translation>1X</translation>
    </message>
    <message>
        <source>2X</source>
        <translation>2X</translation>
    </message>
    <message>
        <source>4X</source>
        <translation>4X</translation>
    </message>
    <message>
        <source>8X</source>
        <translation>8X</translation>
    </message>
</context>
<context>
    <name>CPlaybackRecordFace</name>
    <message>
        <source>Up Page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Down Page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>DBClick To Play</source>
        <translation>双击播放</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>首页</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>尾页</translation>
    </message>
</context>
<context>
    <name>CPlaybackRecordList</name>
    <message>
        <source>the record is downloading, please wait a moment</source>
        <translation>录像正在下载,请稍候</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Record Type</source>
        <translation>录像类型</translation>
    </message>
    <message>
        <source>Begin Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Record Length</source>
        <translation>录像长度</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>跳转</translation>
    </message>
    <message>
        <source>Per Page </source>
        <translation>每页 </translation>
    </message>
    <message>
        <source>Records</source>
        <translation>条记录</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>页</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Function does not support</source>
        <translation>不支持该功能</translation>
    </message>
    <message>
        <source>Hard disk sleep and wake up, please try again later</source>
        <translation>硬盘正在休眠唤醒,请稍后重试</translation>
    </message>
    <message>
        <source>channel:</source>
        <translation>通道:</translation>
    </message>
    <message>
        <source>no record picture</source>
        <translation>没有录像图片</translation>
    </message>
    <message>
        <source>no record file</source>
        <translation>没有录像文件</translation>
    </message>
    <message>
        <source>Total </source>
        <translation>共 </translation>
    </message>
    <message>
        <source>MotionAlarm</source>
        <translation>移动报警</translation>
    </message>
    <message>
        <source>Smart alert</source>
        <translation>智能警戒</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Time Download</source>
        <translation>按时间下载</translation>
    </message>
    <message>
        <source>Go to File</source>
        <translation>转到文件</translation>
    </message>
    <message>
        <source>Picture Type Not Support</source>
        <translation>不支持的图片类型</translation>
    </message>
    <message>
        <source>Please select a record file!</source>
        <translation>请选择录像文件!</translation>
    </message>
    <message>
        <source>Cancel Download</source>
        <translation>取消下载</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Sure to cancel download?</source>
        <translation>确定取消下载?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>The current channel is being downloaded, please waiting!</source>
        <translation>当前通道正在下载,请稍候!</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>下载失败</translation>
    </message>
    <message>
        <source>Download Finished</source>
        <translation>下载完成</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>文件夹不存在</translation>
    </message>
    <message>
        <source>The downloaded file %1 could not be renamed</source>
        <translation>无法重命名已下载的文件 %1</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>IOAlarm</source>
        <translation>IO 报警</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>关键</translation>
    </message>
    <message>
        <source>Video Analyse</source>
        <translation>视频分析</translation>
    </message>
    <message>
        <source>AllPic</source>
        <translation>所有图片</translation>
    </message>
    <message>
        <source>IOAlarmPic</source>
        <translation>IO 报警图片</translation>
    </message>
    <message>
        <source>MotionAlarmPic</source>
        <translation>移动报警图片</translation>
    </message>
    <message>
        <source>RegularPic</source>
        <translation>常规图片</translation>
    </message>
    <message>
        <source>ManualPic</source>
        <translation>手动图片</translation>
    </message>
    <message>
        <source>IdximgPic</source>
        <translation>索引图片</translation>
    </message>
    <message>
        <source>CarNoPic</source>
        <translation>车牌图片</translation>
    </message>
    <message>
        <source>VideoAnalysePic</source>
        <translation>视频分析图片</translation>
    </message>
</context>
<context>
    <name>CPlaybackRecordTime</name>
    <message>
        <source>Function does not support</source>
        <translation>不支持该功能</translation>
    </message>
    <message>
        <source>Hard disk sleep and wake up, please try again later</source>
        <translation>硬盘正在休眠唤醒,请稍后重试</translation>
    </message>
    <message>
        <source>channel:</source>
        <translation>通道:</translation>
    </message>
    <message>
        <source>no record file</source>
        <translation>没有录像文件</translation>
    </message>
    <message>
        <source>This channel has not record!</source>
        <translation>该通道没有录像!</translation>
    </message>
</context>
<context>
    <name>CPlaybackSearchDevice</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>IOAlarm</source>
        <translation>IO 报警</translation>
    </message>
    <message>
        <source>MotionAlarm</source>
        <translation>移动报警</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>关键</translation>
    </message>
    <message>
        <source>Video Analyse</source>
        <translation>视频分析</translation>
    </message>
    <message>
        <source>AllPic</source>
        <translation>所有图片</translation>
    </message>
    <message>
        <source>IOAlarmPic</source>
        <translation>IO 报警图片</translation>
    </message>
    <message>
        <source>MotionAlarmPic</source>
        <translation>移动报警图片</translation>
    </message>
    <message>
        <source>RegularPic</source>
        <translation>常规图片</translation>
    </message>
    <message>
        <source>ManualPic</source>
        <translation>手动图片</translation>
    </message>
    <message>
        <source>IdximgPic</source>
        <translation>索引图片</translation>
    </message>
    <message>
        <source>CarNoPic</source>
        <translation>车牌图片</translation>
    </message>
    <message>
        <source>VideoAnalysePic</source>
        <translation>视频分析图片</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>辅码流</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>Some record is downloading, please wait</source>
        <translation>有录像正在下载,请稍候</translation>
    </message>
    <message>
        <source>Some record is searching, please wait</source>
        <translation>有录像正在搜索,请稍候</translation>
    </message>
    <message>
        <source>The begin time should be earlier than the end time!</source>
        <translation>开始时间应早于结束时间!</translation>
    </message>
    <message>
        <source>Time mode can only search record!</source>
        <translation>时间模式只能搜索录像!</translation>
    </message>
    <message>
        <source>Time mode can only search a day of record!</source>
        <translation>时间模式只能搜索一天的录像!</translation>
    </message>
    <message>
        <source>the selected channel is too much, the selected channel cann&apos;t more the</source>
        <translation>所选通道过多,所选通道数不能超过</translation>
    </message>
    <message>
        <source>Select Some Channels Please!</source>
        <translation>请选择通道!</translation>
    </message>
    <message>
        <source>Select One Channel Please!</source>
        <translation>请选择一个通道!</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>离线</translation>
    </message>
</context>
<context>
    <name>CPlaybackSearchLocal</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>IOAlarm</source>
        <translation>IO 报警</translation>
    </message>
    <message>
        <source>Smart alert</source>
        <translation>智能警戒</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>The begin time should be earlier than the end time!</source>
        <translation>开始时间应早于结束时间!</translation>
    </message>
    <message>
        <source>Time mode can only search a day of record!</source>
        <translation>时间模式只能搜索一天的录像!</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最多支持</translation>
    </message>
    <message>
        <source>channels playback is supported</source>
        <translation>个通道回放</translation>
    </message>
    <message>
        <source>Select Some Channels Please!</source>
        <translation>请选择通道!</translation>
    </message>
</context>
<context>
    <name>CPlaybackToolBtnPanel</name>
    <message>
        <source>Sync Play</source>
        <translation>同步回放</translation>
    </message>
    <message>
        <source>SelectAll</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢放</translation>
    </message>
    <message>
        <source>Pre Frame</source>
        <translation>上一帧</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Next Frame</source>
        <translation>下一帧</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快放</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Split 1</source>
        <translation>1 分屏</translation>
    </message>
    <message>
        <source>Split 4</source>
        <translation>4 分屏</translation>
    </message>
    <message>
        <source>Split 9</source>
        <translation>9 分屏</translation>
    </message>
    <message>
        <source>Record File</source>
        <translation>录像文件</translation>
    </message>
    <message>
        <source>(*.h264 *.h265 *.h265x *.avi)</source>
        <translation>(*.h264 *.h265 *.h265x *.avi)</translation>
    </message>
    <message>
        <source>Open file failed, the record file path was too long</source>
        <translation>打开文件失败,录像文件路径过长</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
</context>
<context>
    <name>CPlaybackWidget</name>
    <message>
        <source>Toggle</source>
        <translation>切换</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>本地</translation>
    </message>
    <message>
        <source>Device %1 channel %2 is playing, close this channel first please</source>
        <translation>设备 %1 的通道 %2 正在播放,请先关闭该通道</translation>
    </message>
    <message>
        <source>this window is playing, please close video first</source>
        <translation>该窗口正在播放,请先关闭视频</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Record File</source>
        <translation>录像文件</translation>
    </message>
    <message>
        <source>(*.h264 *.h265 *.h265x *.avi)</source>
        <translation>(*.h264 *.h265 *.h265x *.avi)</translation>
    </message>
    <message>
        <source>Open file failed, the record file path was too long</source>
        <translation>打开文件失败,录像文件路径过长</translation>
    </message>
</context>
<context>
    <name>CPointTourDialog</name>
    <message>
        <source>CPointTourDialog</source>
        <translation>CPointTourDialog</translation>
    </message>
    <message>
        <source>Cruise:</source>
        <translation>巡航:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>预置点:</translation>
    </message>
    <message>
        <source>Stay Time</source>
        <translation>停留时间</translation>
    </message>
    <message>
        <source>S</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Stay time must be more than 5 seconds</source>
        <translation>停留时间必须大于 5 秒</translation>
    </message>
    <message>
        <source>Add preset succeed</source>
        <translation>添加预置点成功</translation>
    </message>
    <message>
        <source>Delete preset succeed</source>
        <translation>删除预置点成功</translation>
    </message>
    <message>
        <source>Clear preset succeed</source>
        <translation>清除预置点成功</translation>
    </message>
</context>
<context>
    <name>CPtzCtrlPanel</name>
    <message>
        <source>No Power!</source>
        <translation>没有权限!</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>云台</translation>
    </message>
    <message>
        <source>ZoomReduce</source>
        <translation>变倍-</translation>
    </message>
    <message>
        <source>ZoomAdd</source>
        <translation>变倍+</translation>
    </message>
    <message>
        <source>IrisReduce</source>
        <translation>光圈-</translation>
    </message>
    <message>
        <source>IrisAdd</source>
        <translation>光圈+</translation>
    </message>
    <message>
        <source>FocusReduce</source>
        <translation>聚焦-</translation>
    </message>
    <message>
        <source>FocusAdd</source>
        <translation>聚焦+</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>变倍</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>光圈</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>聚焦</translation>
    </message>
    <message>
        <source>Jump Preset</source>
        <translation>调用预置点</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>添加预置点</translation>
    </message>
    <message>
        <source>Reduce Preset</source>
        <translation>删除预置点</translation>
    </message>
    <message>
        <source>Start Tour</source>
        <translation>开始巡航</translation>
    </message>
    <message>
        <source>Stop Tour</source>
        <translation>停止巡航</translation>
    </message>
    <message>
        <source>Set Tour</source>
        <translation>设置巡航</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>预置点:</translation>
    </message>
    <message>
        <source>Cruise:</source>
        <translation>巡航:</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>步长</translation>
    </message>
</context>
<context>
    <name>CRealPlayWidget</name>
    <message>
        <source>Toggle</source>
        <translation>切换</translation>
    </message>
    <message>
        <source>please stop tour first</source>
        <translation>请先停止轮巡</translation>
    </message>
    <message>
        <source>Memory Not Enough !</source>
        <translation>内存不足!</translation>
    </message>
    <message>
        <source>The remaining memory is not enough to open all channels of the device!</source>
        <translation>剩余内存不足以打开该设备的所有通道!</translation>
    </message>
    <message>
        <source>View is added success</source>
        <translation>视图添加成功</translation>
    </message>
    <message>
        <source>Edd view error,no video</source>
        <translation>添加视图错误,没有视频</translation>
    </message>
    <message>
        <source>Edd view error,name is exist</source>
        <translation>添加视图错误,名称已存在</translation>
    </message>
    <message>
        <source>Read view info error</source>
        <translation>读取视图信息错误</translation>
    </message>
    <message>
        <source>No tour projects</source>
        <translation>没有轮巡方案</translation>
    </message>
    <message>
        <source>No Power!</source>
        <translation>没有权限!</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Are you sure to restart device:</source>
        <translation>确定要重启设备:</translation>
    </message>
    <message>
        <source>Are you sure to restore device:</source>
        <translation>确定要恢复设备:</translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation>登录失败: %1</translation>
    </message>
    <message>
        <source>%1: Login failed: %2</source>
        <translation>%1: 登录失败: %2</translation>
    </message>
</context>
<context>
    <name>CRecordConfig</name>
    <message>
        <source>CRecordConfig</source>
        <translation>CRecordConfig</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Redundancy</source>
        <translation>冗余</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>RecordLen</source>
        <translation>录像时长</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>PreRecord</source>
        <translation>预录</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>record length must be between 0 and %1</source>
        <translation>录像时长必须在 0 到 %1 之间</translation>
    </message>
    <message>
        <source>pre-record time must be between 0 and %1</source>
        <translation>预录时间必须在 0 到 %1 之间</translation>
    </message>
    <message>
        <source>record length can&apos;t empty</source>
        <translation>录像时长不能为空</translation>
    </message>
    <message>
        <source>record length can&apos;t equal zero</source>
        <translation>录像时长不能为零</translation>
    </message>
</context>
<context>
    <name>CRecordPlanDeviceSetWidget</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Device is  not login,.And can not add.</source>
        <translation>设备未登录,无法添加。</translation>
    </message>
    <message>
        <source>Max record plan channel number.</source>
        <translation>已达到录像计划最大通道数。</translation>
    </message>
    <message>
        <source>This device&apos;s id has added.</source>
        <translation>该设备 ID 已添加。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Please select the video stream</source>
        <translation>请选择视频码流</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>辅码流</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Do you want to add all channel of this device?</source>
        <translation>是否添加该设备的所有通道?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Device is not existing.</source>
        <translation>设备不存在。</translation>
    </message>
    <message>
        <source>Save Success</source>
        <translation>保存成功</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>保存失败</translation>
    </message>
</context>
<context>
    <name>CRecordPlanDiskSetWidget</name>
    <message>
        <source>CRecordPlanDiskSetWidget</source>
        <translation>CRecordPlanDiskSetWidget</translation>
    </message>
    <message>
        <source>Disk Reserve Space:</source>
        <translation>磁盘预留空间:</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>(0~500)</source>
        <translation>(0~500)</translation>
    </message>
    <message>
        <source>File Packet Time:</source>
        <translation>文件打包时长:</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>(10~60)</source>
        <translation>(10~60)</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>Alarm Record Time</source>
        <translation>报警录像时长</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>(10~120)</source>
        <translation>(10~120)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Disk No.</source>
        <translation>磁盘编号</translation>
    </message>
    <message>
        <source>Total Capacity(GB)</source>
        <translation>总容量(GB)</translation>
    </message>
    <message>
        <source>Used Capacity(GB)</source>
        <translation>已用容量(GB)</translation>
    </message>
    <message>
        <source>Remaining Capacity(GB)</source>
        <translation>剩余容量(GB)</translation>
    </message>
    <message>
        <source>Remaining Percentage(%)</source>
        <translation>剩余百分比(%)</translation>
    </message>
    <message>
        <source>The packet time must be more than 10 and less than 60 minutes</source>
        <translation>打包时长必须大于 10 分钟且小于 60 分钟</translation>
    </message>
    <message>
        <source>The alarm record delay time must be more than 10 and less than 120 seconds</source>
        <translation>报警录像延时必须大于 10 秒且小于 120 秒</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The space is more than every disk space!Sure to Save?</source>
        <translation>预留空间大于单个磁盘的空间!确定保存吗?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Save Success</source>
        <translation>保存成功</translation>
    </message>
</context>
<context>
    <name>CRecordPlanPeriodWidget</name>
    <message>
        <source>CRecordPlanPeriodWidget</source>
        <translation>CRecordPlanPeriodWidget</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Smart alert</source>
        <translation>智能警戒</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>Period1</source>
        <translation>时间段1</translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>Period2</source>
        <translation>时间段2</translation>
    </message>
    <message>
        <source>Period3</source>
        <translation>时间段3</translation>
    </message>
    <message>
        <source>Period4</source>
        <translation>时间段4</translation>
    </message>
    <message>
        <source>Period5</source>
        <translation>时间段5</translation>
    </message>
    <message>
        <source>Period6</source>
        <translation>时间段6</translation>
    </message>
    <message>
        <source>Week Day</source>
        <translation>星期</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>All Week</source>
        <translation>整周</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Record Plan Time</source>
        <translation>录像计划时间</translation>
    </message>
    <message>
        <source>The begin time should be earlier than the end time!</source>
        <translation>开始时间应早于结束时间!</translation>
    </message>
</context>
<context>
    <name>CRecordPlanTimeSetWidget</name>
    <message>
        <source>CRecordPlanTimeSetWidget</source>
        <translation>CRecordPlanTimeSetWidget</translation>
    </message>
    <message>
        <source>Record Channel</source>
        <translation>录像通道</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Smart alert</source>
        <translation>智能警戒</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>MotionAlarm</source>
        <translation>移动报警</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Week Plan</source>
        <translation>周计划</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Time config has changed!</source>
        <translation>时间配置已更改!</translation>
    </message>
    <message>
        <source>Whether to save?</source>
        <translation>是否保存?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Please Wait</source>
        <translation>请稍候</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>保存失败</translation>
    </message>
    <message>
        <source>Default Success</source>
        <translation>恢复默认成功</translation>
    </message>
    <message>
        <source>Save Success</source>
        <translation>保存成功</translation>
    </message>
</context>
<context>
    <name>CRecordPlanVersionWidget</name>
    <message>
        <source>CRecordPlanVersionWidget</source>
        <translation>CRecordPlanVersionWidget</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>RecordPlan</source>
        <translation>录像计划</translation>
    </message>
    <message>
        <source>Max Support Channels</source>
        <translation>最大支持通道数</translation>
    </message>
    <message>
        <source>36</source>
        <translation>36</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>V1.1</source>
        <translation>V1.1</translation>
    </message>
</context>
<context>
    <name>CRecordPlanWidget</name>
    <message>
        <source>Record Plan</source>
        <translation>录像计划</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>正在录像</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>运行中</translation>
    </message>
    <message>
        <source>Device Set</source>
        <translation>设备设置</translation>
    </message>
    <message>
        <source>Disk Set</source>
        <translation>磁盘设置</translation>
    </message>
    <message>
        <source>Time Set</source>
        <translation>时间设置</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>No Power!</source>
        <translation>没有权限!</translation>
    </message>
    <message>
        <source>is not started</source>
        <translation>未启动</translation>
    </message>
    <message>
        <source>is starting</source>
        <translation>正在启动</translation>
    </message>
    <message>
        <source>is recording</source>
        <translation>正在录像</translation>
    </message>
    <message>
        <source>is stopping</source>
        <translation>正在停止</translation>
    </message>
    <message>
        <source>has stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Record function</source>
        <translation>录像功能</translation>
    </message>
    <message>
        <source>start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>logging in</source>
        <translation>正在登录</translation>
    </message>
    <message>
        <source>login failed</source>
        <translation>登录失败</translation>
    </message>
    <message>
        <source>is running</source>
        <translation>正在运行</translation>
    </message>
    <message>
        <source>no power</source>
        <translation>没有权限</translation>
    </message>
    <message>
        <source>Run status</source>
        <translation>运行状态</translation>
    </message>
</context>
<context>
    <name>CRecordSettings</name>
    <message>
        <source>Storage Setting</source>
        <translation>存储设置</translation>
    </message>
    <message>
        <source>Record Path</source>
        <translation>录像路径</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Goto</source>
        <translation>转到</translation>
    </message>
    <message>
        <source>Disk Reserve Space:</source>
        <translation>磁盘预留空间:</translation>
    </message>
    <message>
        <source>5000-5000000（MB）</source>
        <translation>5000-5000000（MB）</translation>
    </message>
    <message>
        <source>File Packet Time:</source>
        <translation>文件打包时长:</translation>
    </message>
    <message>
        <source>10-60(minute)</source>
        <translation>10-60(分钟)</translation>
    </message>
    <message>
        <source>When the storage space is full</source>
        <translation>存储空间已满时</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>停止录像</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>Record Planing</source>
        <translation>录像计划</translation>
    </message>
    <message>
        <source>RePlanEveryday</source>
        <translation>每天重新计划</translation>
    </message>
    <message>
        <source>RePlanMonday</source>
        <translation>每周一重新计划</translation>
    </message>
    <message>
        <source>RePlanTuesday</source>
        <translation>每周二重新计划</translation>
    </message>
    <message>
        <source>RePlanWednesday</source>
        <translation>每周三重新计划</translation>
    </message>
    <message>
        <source>RePlanThursday</source>
        <translation>每周四重新计划</translation>
    </message>
    <message>
        <source>RePlanFriday</source>
        <translation>每周五重新计划</translation>
    </message>
    <message>
        <source>RePlanSaturday</source>
        <translation>每周六重新计划</translation>
    </message>
    <message>
        <source>RePlanSunday</source>
        <translation>每周日重新计划</translation>
    </message>
    <message>
        <source>Record Setting</source>
        <translation>录像设置</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Enable Record</source>
        <translation>启用录像</translation>
    </message>
    <message>
        <source>Time Span:</source>
        <translation>时间段:</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>To</source>
        <translation>至</translation>
    </message>
    <message>
        <source>Copy Plan</source>
        <translation>复制计划</translation>
    </message>
    <message>
        <source>Paste Plan</source>
        <translation>粘贴计划</translation>
    </message>
    <message>
        <source>Copy To Others</source>
        <translation>复制到其他</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>The record plan of window %1 could not be saved: %2</source>
        <translation>无法保存窗口 %1 的录像计划: %2</translation>
    </message>
    <message>
        <source>The storage settings could not be saved: %1</source>
        <translation>无法保存存储设置: %1</translation>
    </message>
    <message>
        <source>disk %1 was not enough free space, the free space must be more than %2GB</source>
        <translation>磁盘 %1 剩余空间不足,剩余空间必须大于 %2GB</translation>
    </message>
    <message>
        <source>%1-%2(MB)</source>
        <translation>%1-%2(MB)</translation>
    </message>
    <message>
        <source>%1-%2(%3)</source>
        <translation>%1-%2(%3)</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Please select a plan to copy first!</source>
        <translation>请先选择要复制的计划!</translation>
    </message>
    <message>
        <source>No disk can be recorded on: no mounted volume can be written.</source>
        <translation>没有可录像的磁盘:没有可写入的已挂载卷。</translation>
    </message>
    <message>
        <source>No disk chosen: recordings go to the download folder %1</source>
        <translation>未选择磁盘:录像保存到下载文件夹 %1</translation>
    </message>
    <message>
        <source>Please select a disk to record on first!</source>
        <translation>请先选择用于录像的磁盘!</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>the start time is larger than or equal to the end time,please select the right time!</source>
        <translation>开始时间大于或等于结束时间,请选择正确的时间!</translation>
    </message>
    <message>
        <source>Please Wait</source>
        <translation>请稍候</translation>
    </message>
    <message>
        <source>Do you want to delete the record plan?</source>
        <translation>是否删除该录像计划?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>成功!</translation>
    </message>
</context>
<context>
    <name>CRegulationDomeCamera</name>
    <message>
        <source>CRegulationDomeCamera</source>
        <translation>CRegulationDomeCamera</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>TrackSpeed</source>
        <translation>跟踪速度</translation>
    </message>
    <message>
        <source>TargetSize</source>
        <translation>目标大小</translation>
    </message>
    <message>
        <source>ChangedLimet</source>
        <translation>变化限制</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>OverTime</source>
        <translation>超时</translation>
    </message>
    <message>
        <source>Keep Watch</source>
        <translation>守望</translation>
    </message>
    <message>
        <source>Regional Block</source>
        <translation>区域屏蔽</translation>
    </message>
    <message>
        <source>Cruise line</source>
        <translation>巡航线</translation>
    </message>
    <message>
        <source>Preset point</source>
        <translation>预置点</translation>
    </message>
    <message>
        <source>TimeInterVal</source>
        <translation>时间间隔</translation>
    </message>
    <message>
        <source>AddPresetPoint</source>
        <translation>添加预置点</translation>
    </message>
    <message>
        <source>DeletePRPoint</source>
        <translation>删除预置点</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Regulation Dome Camera</source>
        <translation>球机规则</translation>
    </message>
    <message>
        <source>quick</source>
        <translation>快</translation>
    </message>
    <message>
        <source>mid</source>
        <translation>中</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>慢</translation>
    </message>
    <message>
        <source>big</source>
        <translation>大</translation>
    </message>
    <message>
        <source>small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Presetpoint tracking</source>
        <translation>预置点跟踪</translation>
    </message>
    <message>
        <source>cruise tracking</source>
        <translation>巡航跟踪</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>PresetPoint</source>
        <translation>预置点</translation>
    </message>
    <message>
        <source>TimeInterval</source>
        <translation>时间间隔</translation>
    </message>
    <message>
        <source>The time interval must be more than 5 and less than 120 minutes</source>
        <translation>时间间隔必须大于 5 分钟且小于 120 分钟</translation>
    </message>
</context>
<context>
    <name>CRegulationGoods</name>
    <message>
        <source>CRegulationGoods</source>
        <translation>CRegulationGoods</translation>
    </message>
    <message>
        <source>Goods stranded</source>
        <translation>物品遗留</translation>
    </message>
    <message>
        <source>Move items stolen</source>
        <translation>物品被盗</translation>
    </message>
    <message>
        <source>Illegal parking</source>
        <translation>违章停车</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Regulation Goods</source>
        <translation>物品规则</translation>
    </message>
</context>
<context>
    <name>CRegulationPainting</name>
    <message>
        <source>CRegulationPainting</source>
        <translation>CRegulationPainting</translation>
    </message>
    <message>
        <source>Cordon</source>
        <translation>警戒线</translation>
    </message>
    <message>
        <source>alertArea</source>
        <translation>警戒区域</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Regulation Painting</source>
        <translation>规则绘制</translation>
    </message>
</context>
<context>
    <name>CRegulationdiagnosis</name>
    <message>
        <source>CRegulationdiagnosis</source>
        <translation>CRegulationdiagnosis</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>灵敏度</translation>
    </message>
    <message>
        <source>Scene change detection</source>
        <translation>场景变换检测</translation>
    </message>
    <message>
        <source>Sharpness detection</source>
        <translation>清晰度检测</translation>
    </message>
    <message>
        <source>Noise detection</source>
        <translation>噪声检测</translation>
    </message>
    <message>
        <source>Partial color detection</source>
        <translation>偏色检测</translation>
    </message>
    <message>
        <source>Screen freezes detection</source>
        <translation>画面冻结检测</translation>
    </message>
    <message>
        <source>lack detection signal</source>
        <translation>信号缺失检测</translation>
    </message>
    <message>
        <source>Intensity anomaly detection</source>
        <translation>亮度异常检测</translation>
    </message>
    <message>
        <source>Human disturbance detection</source>
        <translation>人为干扰检测</translation>
    </message>
    <message>
        <source>PTZ control testing</source>
        <translation>云台控制检测</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Regulation diagnosis</source>
        <translation>诊断规则</translation>
    </message>
    <message>
        <source>hight</source>
        <translation>高</translation>
    </message>
    <message>
        <source>mid</source>
        <translation>中</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>低</translation>
    </message>
</context>
<context>
    <name>CRemoteChannelDlg</name>
    <message>
        <source>CRemoteChannelDlg</source>
        <translation>CRemoteChannelDlg</translation>
    </message>
    <message>
        <source>CfgName</source>
        <translation>配置名称</translation>
    </message>
    <message>
        <source>DevType</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>RemoteChannel</source>
        <translation>远程通道</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>码流</translation>
    </message>
    <message>
        <source>IPAddress</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>NetConfig</source>
        <translation>网络配置</translation>
    </message>
    <message>
        <source>PortNum</source>
        <translation>端口号</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Remote Channel Config</source>
        <translation>远程通道配置</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>IPC</source>
        <translation>IPC</translation>
    </message>
    <message>
        <source>DVR</source>
        <translation>DVR</translation>
    </message>
    <message>
        <source>HVR</source>
        <translation>HVR</translation>
    </message>
    <message>
        <source>MainStream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>ExtStream</source>
        <translation>辅码流</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>SeriesID</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>MACAddress</source>
        <translation>MAC 地址</translation>
    </message>
    <message>
        <source>The remote channel must be a number from 1</source>
        <translation>远程通道必须是从 1 开始的数字</translation>
    </message>
    <message>
        <source>The port must be a number from 1 to 65535</source>
        <translation>端口必须是 1 到 65535 之间的数字</translation>
    </message>
    <message>
        <source>Invalid IP address</source>
        <translation>无效的 IP 地址</translation>
    </message>
    <message>
        <source>Please enter the serial number</source>
        <translation>请输入序列号</translation>
    </message>
    <message>
        <source>Please enter the MAC address</source>
        <translation>请输入 MAC 地址</translation>
    </message>
    <message>
        <source>Modify Device IP failed!</source>
        <translation>修改设备 IP 失败!</translation>
    </message>
    <message>
        <source>Modify Device IP Success!</source>
        <translation>修改设备 IP 成功!</translation>
    </message>
</context>
<context>
    <name>CRemoteNetSetDlg</name>
    <message>
        <source>CRemoteNetSetDlg</source>
        <translation>CRemoteNetSetDlg</translation>
    </message>
    <message>
        <source>IPAddress</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>NetMask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>DefaultGateWay</source>
        <translation>默认网关</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Net Set</source>
        <translation>网络设置</translation>
    </message>
    <message>
        <source>Invalid subnet mask</source>
        <translation>无效的子网掩码</translation>
    </message>
    <message>
        <source>Invalid IP address</source>
        <translation>无效的 IP 地址</translation>
    </message>
    <message>
        <source>Invalid gateway</source>
        <translation>无效的网关</translation>
    </message>
    <message>
        <source>The gateway must lie in the address&apos;s subnet</source>
        <translation>网关必须位于该地址的子网内</translation>
    </message>
    <message>
        <source>The user name is too long</source>
        <translation>用户名过长</translation>
    </message>
    <message>
        <source>The password is too long</source>
        <translation>密码过长</translation>
    </message>
</context>
<context>
    <name>CResumeDefaultConfig</name>
    <message>
        <source>CResumeDefaultConfig</source>
        <translation>CResumeDefaultConfig</translation>
    </message>
    <message>
        <source>Please select the items you want to restore default!</source>
        <translation>请选择要恢复默认的项目!</translation>
    </message>
    <message>
        <source>All Default</source>
        <translation>全部默认</translation>
    </message>
    <message>
        <source>General Config</source>
        <translation>常规配置</translation>
    </message>
    <message>
        <source>Encode Config</source>
        <translation>编码配置</translation>
    </message>
    <message>
        <source>Record Config</source>
        <translation>录像配置</translation>
    </message>
    <message>
        <source>Alarm Config</source>
        <translation>报警配置</translation>
    </message>
    <message>
        <source>Network Config</source>
        <translation>网络配置</translation>
    </message>
    <message>
        <source>Network Service</source>
        <translation>网络服务</translation>
    </message>
    <message>
        <source>Display Config</source>
        <translation>显示配置</translation>
    </message>
    <message>
        <source>User Manager</source>
        <translation>用户管理</translation>
    </message>
    <message>
        <source>Common Config</source>
        <translation>通用配置</translation>
    </message>
    <message>
        <source>Camera Parameter</source>
        <translation>摄像机参数</translation>
    </message>
    <message>
        <source>Restore default settings</source>
        <translation>恢复默认设置</translation>
    </message>
    <message>
        <source>Restore common configuration (except IP address and user information)</source>
        <translation>恢复通用配置(IP 地址和用户信息除外)</translation>
    </message>
    <message>
        <source>Restore factory settings</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message>
        <source>Restore all configurations to factory state</source>
        <translation>将所有配置恢复为出厂状态</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>The selected settings of the device will be restored to their defaults. Continue?</source>
        <translation>设备的所选设置将恢复为默认值。是否继续?</translation>
    </message>
    <message>
        <source>The device&apos;s settings, except its IP address and accounts, will be restored to their defaults. Continue?</source>
        <translation>设备的设置(IP 地址和账户除外)将恢复为默认值。是否继续?</translation>
    </message>
    <message>
        <source>Every setting of the device, its IP address and accounts included, will be restored to the factory state. Continue?</source>
        <translation>设备的所有设置,包括 IP 地址和账户,都将恢复为出厂状态。是否继续?</translation>
    </message>
</context>
<context>
    <name>CRightCheck</name>
    <message>
        <source>No Power!</source>
        <translation>没有权限!</translation>
    </message>
</context>
<context>
    <name>CSerialLineBoxes</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>奇校验</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>偶校验</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格</translation>
    </message>
</context>
<context>
    <name>CSnapConfig</name>
    <message>
        <source>CSnapConfig</source>
        <translation>CSnapConfig</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Pre Snap</source>
        <translation>预抓拍</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>张</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>pre-snap count must be between %1 and %2</source>
        <translation>预抓拍张数必须在 %1 到 %2 之间</translation>
    </message>
</context>
<context>
    <name>CSnapScheduleConfig</name>
    <message>
        <source>CSnapScheduleConfig</source>
        <translation>CSnapScheduleConfig</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Breviary</source>
        <translation>缩略图</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮件</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>存储</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>UpTime</source>
        <translation>上传时间</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>TimePoint</source>
        <translation>时间点</translation>
    </message>
    <message>
        <source>PicStor</source>
        <translation>图片存储</translation>
    </message>
    <message>
        <source>Channel %1 has no timed snapshot plan</source>
        <translation>通道 %1 没有定时抓图计划</translation>
    </message>
    <message>
        <source>The number of time configurations cannot be more than 256</source>
        <translation>时间配置数不能超过 256 个</translation>
    </message>
    <message>
        <source>The time interval cannot be less than 5s</source>
        <translation>时间间隔不能小于 5 秒</translation>
    </message>
</context>
<context>
    <name>CStreamStatistics</name>
    <message>
        <source>Stream Statistics</source>
        <translation>码流统计</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Kb/s</source>
        <translation>Kb/s</translation>
    </message>
    <message>
        <source>MB/H</source>
        <translation>MB/H</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>BitRate Statistics</source>
        <translation>码率统计</translation>
    </message>
    <message>
        <source>Waveform graph</source>
        <translation>波形图</translation>
    </message>
</context>
<context>
    <name>CSysBaseConfig</name>
    <message>
        <source>Log Saved Time</source>
        <translation>日志保存时间</translation>
    </message>
    <message>
        <source>Alarm infomation number</source>
        <translation>报警信息条数</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Fluency Level</source>
        <translation>流畅度</translation>
    </message>
    <message>
        <source>Record Format(H264)</source>
        <translation>录像格式(H264)</translation>
    </message>
    <message>
        <source>Playback Download Format</source>
        <translation>回放下载格式</translation>
    </message>
    <message>
        <source>Custom zoom</source>
        <translation>自定义缩放</translation>
    </message>
    <message>
        <source>Auto capture</source>
        <translation>自动抓图</translation>
    </message>
    <message>
        <source>second</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Show Frame And BitRate</source>
        <translation>显示帧率和码率</translation>
    </message>
    <message>
        <source>Auto Connect Device</source>
        <translation>自动连接设备</translation>
    </message>
    <message>
        <source>Auto Start Realplay</source>
        <translation>自动开始预览</translation>
    </message>
    <message>
        <source>Auto login</source>
        <translation>自动登录</translation>
    </message>
    <message>
        <source>Remember login password</source>
        <translation>记住登录密码</translation>
    </message>
    <message>
        <source>Auto start application</source>
        <translation>开机自动启动</translation>
    </message>
    <message>
        <source>Auto Switching between Sub Stream and Main Stream</source>
        <translation>自动切换主辅码流</translation>
    </message>
    <message>
        <source>Show Alarm Tips</source>
        <translation>显示报警提示</translation>
    </message>
    <message>
        <source>Forbid change the window mode</source>
        <translation>禁止更改窗口模式</translation>
    </message>
    <message>
        <source>Resume the last preview status</source>
        <translation>恢复上次预览状态</translation>
    </message>
    <message>
        <source>Auto Synchronised the System Time</source>
        <translation>自动同步系统时间</translation>
    </message>
    <message>
        <source>Show Start Up Wizard</source>
        <translation>显示开机向导</translation>
    </message>
    <message>
        <source>Show Wizard</source>
        <translation>显示向导</translation>
    </message>
    <message>
        <source>Picture Path</source>
        <translation>图片路径</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Download Path</source>
        <translation>下载路径</translation>
    </message>
    <message>
        <source>Log Export Path</source>
        <translation>日志导出路径</translation>
    </message>
    <message>
        <source>Alarm Record Path</source>
        <translation>报警录像路径</translation>
    </message>
    <message>
        <source>Plate Picture Path</source>
        <translation>车牌图片路径</translation>
    </message>
    <message>
        <source>Upload IpAdd</source>
        <translation>上传 IP 地址</translation>
    </message>
    <message>
        <source>Upload Port</source>
        <translation>上传端口</translation>
    </message>
    <message>
        <source>Auto Upload Alarm</source>
        <translation>自动上传报警</translation>
    </message>
    <message>
        <source>AutoModfiyIpStart</source>
        <translation>自动修改 IP 起始</translation>
    </message>
    <message>
        <source>AutoModfiyIpEnd</source>
        <translation>自动修改 IP 结束</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>30days</source>
        <translation>30天</translation>
    </message>
    <message>
        <source>60days</source>
        <translation>60天</translation>
    </message>
    <message>
        <source>90days</source>
        <translation>90天</translation>
    </message>
    <message>
        <source>30000</source>
        <translation>30000</translation>
    </message>
    <message>
        <source>60000</source>
        <translation>60000</translation>
    </message>
    <message>
        <source>90000</source>
        <translation>90000</translation>
    </message>
    <message>
        <source>Most Fluency</source>
        <translation>最流畅</translation>
    </message>
    <message>
        <source>More Fluency</source>
        <translation>较流畅</translation>
    </message>
    <message>
        <source>Fluency</source>
        <translation>流畅</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中等</translation>
    </message>
    <message>
        <source>Real Time</source>
        <translation>实时</translation>
    </message>
    <message>
        <source>More Real Time</source>
        <translation>较实时</translation>
    </message>
    <message>
        <source>Most Real Time</source>
        <translation>最实时</translation>
    </message>
    <message>
        <source>H265X</source>
        <translation>H265X</translation>
    </message>
    <message>
        <source>AVI</source>
        <translation>AVI</translation>
    </message>
    <message>
        <source>H264</source>
        <translation>H264</translation>
    </message>
    <message>
        <source>100%(1440*900)</source>
        <translation>100%(1440*900)</translation>
    </message>
    <message>
        <source>125%(1920*1080)</source>
        <translation>125%(1920*1080)</translation>
    </message>
    <message>
        <source>150%(2160*1440)</source>
        <translation>150%(2160*1440)</translation>
    </message>
    <message>
        <source>175%(2560*1600)</source>
        <translation>175%(2560*1600)</translation>
    </message>
    <message>
        <source>200%(3840*2160)</source>
        <translation>200%(3840*2160)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>SimpChinese</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>Auto capture time interval must be more than 30 seconds</source>
        <translation>自动抓图时间间隔必须大于 30 秒</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>成功!</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Do you want to restart this application immediately?</source>
        <translation>您要立即重新启动本程序吗?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>打开目录</translation>
    </message>
    <message>
        <source>Download path is too long, please reset the download path</source>
        <translation>下载路径过长,请重新设置下载路径</translation>
    </message>
    <message>
        <source>Plate path is too long, please reset the plate path</source>
        <translation>车牌路径过长,请重新设置车牌路径</translation>
    </message>
</context>
<context>
    <name>CSystemConfig</name>
    <message>
        <source>CSystemConfig</source>
        <translation>CSystemConfig</translation>
    </message>
    <message>
        <source>TimeZone</source>
        <translation>时区</translation>
    </message>
    <message>
        <source>System Time</source>
        <translation>系统时间</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>夏令时</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>日期格式</translation>
    </message>
    <message>
        <source>YYMMDD</source>
        <translation>年月日</translation>
    </message>
    <message>
        <source>MMDDYY</source>
        <translation>月日年</translation>
    </message>
    <message>
        <source>DDMMYY</source>
        <translation>日月年</translation>
    </message>
    <message>
        <source>Date Separator</source>
        <translation>日期分隔符</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>时间格式</translation>
    </message>
    <message>
        <source>24H</source>
        <translation>24小时制</translation>
    </message>
    <message>
        <source>12H</source>
        <translation>12小时制</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Operation When Disk Full</source>
        <translation>硬盘满时</translation>
    </message>
    <message>
        <source>StopRecord</source>
        <translation>停止录像</translation>
    </message>
    <message>
        <source>OverWrite</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>Video Standard</source>
        <translation>视频制式</translation>
    </message>
    <message>
        <source>Standby Time</source>
        <translation>待机时间</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>SimpChinese</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>TradChinese</source>
        <translation>繁体中文</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>意大利语</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄语</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>葡萄牙语</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>土耳其语</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>波兰语</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>罗马尼亚语</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>匈牙利语</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>芬兰语</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>爱沙尼亚语</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韩语</translation>
    </message>
    <message>
        <source>Farsi</source>
        <translation>波斯语</translation>
    </message>
    <message>
        <source>Dansk</source>
        <translation>丹麦语</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>泰语</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>希腊语</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>越南语</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>乌克兰语</translation>
    </message>
    <message>
        <source>Brazilian</source>
        <translation>巴西葡萄牙语</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>希伯来语</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>印度尼西亚语</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>阿拉伯语</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>瑞典语</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>捷克语</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>保加利亚语</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>斯洛伐克语</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>荷兰语</translation>
    </message>
</context>
<context>
    <name>CSystemConfigWidget</name>
    <message>
        <source>Basic Config</source>
        <translation>基本配置</translation>
    </message>
</context>
<context>
    <name>CSystemState</name>
    <message>
        <source>CPU State: </source>
        <translation>CPU 状态: </translation>
    </message>
    <message>
        <source>ALL CPU State: </source>
        <translation>全部 CPU 状态: </translation>
    </message>
    <message>
        <source>Memory State: </source>
        <translation>内存状态: </translation>
    </message>
</context>
<context>
    <name>CSystemVersion</name>
    <message>
        <source>CSystemVersion</source>
        <translation>CSystemVersion</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>Cloud ID</source>
        <translation>云 ID</translation>
    </message>
    <message>
        <source>Build Time</source>
        <translation>编译时间</translation>
    </message>
    <message>
        <source>Run Status</source>
        <translation>运行状态</translation>
    </message>
    <message>
        <source>Record Channels</source>
        <translation>录像通道</translation>
    </message>
    <message>
        <source>Expansion Channels</source>
        <translation>扩展通道</translation>
    </message>
    <message>
        <source>Alarm In Channels</source>
        <translation>报警输入通道</translation>
    </message>
    <message>
        <source>Alarm Out Channels</source>
        <translation>报警输出通道</translation>
    </message>
    <message>
        <source>Extra Channels</source>
        <translation>额外通道</translation>
    </message>
    <message>
        <source>Nat Status</source>
        <translation>NAT 状态</translation>
    </message>
    <message>
        <source>Nat Status Code</source>
        <translation>NAT 状态码</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>iPhone APP</source>
        <translation>iPhone 应用</translation>
    </message>
    <message>
        <source>Andriod APP</source>
        <translation>Android 应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>硬件版本</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已禁用</translation>
    </message>
    <message>
        <source>Detecting DNS</source>
        <translation>正在检测 DNS</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>正在连接</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
</context>
<context>
    <name>CTimePanel</name>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>CTimePeriodWeekDayWidget</name>
    <message>
        <source>Section Limit</source>
        <translation>时间段限制</translation>
    </message>
</context>
<context>
    <name>CTimePeriodWidget</name>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>检测</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>Week Plan</source>
        <translation>周计划</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Section Limit</source>
        <translation>时间段限制</translation>
    </message>
</context>
<context>
    <name>CTitleBar</name>
    <message>
        <source>Min</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CToolManagerConfig</name>
    <message>
        <source>User Manager</source>
        <translation>用户管理</translation>
    </message>
    <message>
        <source>Resume Default</source>
        <translation>恢复默认</translation>
    </message>
</context>
<context>
    <name>CTourConfigWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Config Tour List</source>
        <translation>轮巡配置列表</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>the tour project cann&apos;t more the 30</source>
        <translation>轮巡方案不能超过 30 个</translation>
    </message>
    <message>
        <source>please stop tour first</source>
        <translation>请先停止轮巡</translation>
    </message>
</context>
<context>
    <name>CTourInfoList</name>
    <message>
        <source>Tour Task List</source>
        <translation>轮巡任务列表</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Tour List</source>
        <translation>轮巡列表</translation>
    </message>
    <message>
        <source>Tour Task</source>
        <translation>轮巡任务</translation>
    </message>
    <message>
        <source>please stop tour first</source>
        <translation>请先停止轮巡</translation>
    </message>
    <message>
        <source>Group Name length can not be empty</source>
        <translation>组名不能为空</translation>
    </message>
    <message>
        <source>Group Name length mast less than 64</source>
        <translation>组名长度必须小于 64</translation>
    </message>
    <message>
        <source>Group name is already exist</source>
        <translation>组名已存在</translation>
    </message>
    <message>
        <source>Group name edit success</source>
        <translation>组名修改成功</translation>
    </message>
    <message>
        <source>Group name edit failed</source>
        <translation>组名修改失败</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>添加组</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>编辑分组</translation>
    </message>
</context>
<context>
    <name>CTourProjectConfig</name>
    <message>
        <source>Tour Config</source>
        <translation>轮巡配置</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称:</translation>
    </message>
    <message>
        <source>StayTime:</source>
        <translation>停留时间:</translation>
    </message>
    <message>
        <source>(Seconds)</source>
        <translation>(秒)</translation>
    </message>
    <message>
        <source>Save And Continue</source>
        <translation>保存并继续</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>辅码流</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Unbinding Channel</source>
        <translation>解绑通道</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>方案</translation>
    </message>
    <message>
        <source>Read tour project failed</source>
        <translation>读取轮巡方案失败</translation>
    </message>
    <message>
        <source>Channel has been binded!</source>
        <translation>通道已绑定!</translation>
    </message>
    <message>
        <source>Max Window Num is</source>
        <translation>最大窗口数为</translation>
    </message>
    <message>
        <source>Bind at least one camera !</source>
        <translation>请至少绑定一个摄像机!</translation>
    </message>
    <message>
        <source>stay time max more than</source>
        <translation>停留时间最大不能超过</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Tour name already exist !</source>
        <translation>轮巡名称已存在!</translation>
    </message>
    <message>
        <source>name can&apos;t contains American single quotes!</source>
        <translation>名称不能包含英文单引号!</translation>
    </message>
    <message>
        <source>Tour name</source>
        <translation>轮巡名称</translation>
    </message>
    <message>
        <source>Maximum character limit is</source>
        <translation>最大字符数为</translation>
    </message>
    <message>
        <source>the tour project cann&apos;t more the 30</source>
        <translation>轮巡方案不能超过 30 个</translation>
    </message>
    <message>
        <source>Save Failed!</source>
        <translation>保存失败!</translation>
    </message>
</context>
<context>
    <name>CTourViewWidget</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CUserAuthorityWidget</name>
    <message>
        <source>User Rights</source>
        <translation>用户权限</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>监控</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>云台</translation>
    </message>
    <message>
        <source>DeviceConfig</source>
        <translation>设备配置</translation>
    </message>
    <message>
        <source>DeviceManger</source>
        <translation>设备管理</translation>
    </message>
    <message>
        <source>ClientLog</source>
        <translation>客户端日志</translation>
    </message>
    <message>
        <source>AlarmConfig</source>
        <translation>报警配置</translation>
    </message>
    <message>
        <source>Emap</source>
        <translation>电子地图</translation>
    </message>
    <message>
        <source>ClientConfig</source>
        <translation>客户端配置</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>权限</translation>
    </message>
</context>
<context>
    <name>CUserInfoWidget</name>
    <message>
        <source>CUserInfoWidget</source>
        <translation>CUserInfoWidget</translation>
    </message>
    <message>
        <source>Click to Setup the User Rights.</source>
        <translation>点击设置用户权限。</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码:</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Confirm:</source>
        <translation>确认:</translation>
    </message>
    <message>
        <source>√</source>
        <translation>√</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>User name cannot be longer than 64 bits</source>
        <translation>用户名不能超过 64 位</translation>
    </message>
    <message>
        <source>user name an not begin with &amp;</source>
        <translation>用户名不能以 &amp; 开头</translation>
    </message>
    <message>
        <source>User name can not contain &lt;&gt;.[ ] %&quot;\ /|:*&apos;?</source>
        <translation>用户名不能包含 &lt;&gt;.[ ] %&quot;\ /|:*&apos;?</translation>
    </message>
    <message>
        <source>Input username please!</source>
        <translation>请输入用户名!</translation>
    </message>
    <message>
        <source>Two input password inconsistency!</source>
        <translation>两次输入的密码不一致!</translation>
    </message>
    <message>
        <source>the user was exist</source>
        <translation>该用户已存在</translation>
    </message>
    <message>
        <source>User edit error!</source>
        <translation>用户编辑错误!</translation>
    </message>
</context>
<context>
    <name>CUserListWidget</name>
    <message>
        <source>CUserListWidget</source>
        <translation>CUserListWidget</translation>
    </message>
    <message>
        <source>User List</source>
        <translation>用户列表</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Are you sure to delete the user %1?</source>
        <translation>确定要删除用户 %1 吗?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>CUserManagerAddGroup</name>
    <message>
        <source>CUserManagerAddGroup</source>
        <translation>CUserManagerAddGroup</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>GroupName</source>
        <translation>组名</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>SelectAll</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Group name can not contain .[ ] %\ can not begin with &amp;, also can not be empty</source>
        <translation>组名不能包含 .[ ] %\ ,不能以 &amp; 开头,也不能为空</translation>
    </message>
    <message>
        <source>Empty Authority</source>
        <translation>权限为空</translation>
    </message>
    <message>
        <source>Add Group Success!</source>
        <translation>添加组成功!</translation>
    </message>
    <message>
        <source>Add Group Failed!</source>
        <translation>添加组失败!</translation>
    </message>
    <message>
        <source>Modify Group Success!</source>
        <translation>修改组成功!</translation>
    </message>
    <message>
        <source>Modify Group Failed!</source>
        <translation>修改组失败!</translation>
    </message>
</context>
<context>
    <name>CUserManagerAddUser</name>
    <message>
        <source>CUserManagerAddUser</source>
        <translation>CUserManagerAddUser</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Sharable</source>
        <translation>可复用</translation>
    </message>
    <message>
        <source>User Password</source>
        <translation>用户密码</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>SelectAll</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>User name can not contain .[ ] %\ can not begin with &amp;, also can not be empty</source>
        <translation>用户名不能包含 .[ ] %\ ,不能以 &amp; 开头,也不能为空</translation>
    </message>
    <message>
        <source>The Password is not the same with the Confirm Password !</source>
        <translation>密码与确认密码不一致!</translation>
    </message>
    <message>
        <source>Empty Authority</source>
        <translation>权限为空</translation>
    </message>
    <message>
        <source>Add User Success!</source>
        <translation>添加用户成功!</translation>
    </message>
    <message>
        <source>Add User Failed!</source>
        <translation>添加用户失败!</translation>
    </message>
</context>
<context>
    <name>CUserManagerConfig</name>
    <message>
        <source>CUserManagerConfig</source>
        <translation>CUserManagerConfig</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>修改用户</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>修改组</translation>
    </message>
    <message>
        <source>Modify Password</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>添加用户</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>添加组</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>删除用户</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>删除组</translation>
    </message>
    <message>
        <source>SafeQuestion</source>
        <translation>安全问题</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>Delete User Success!</source>
        <translation>删除用户成功!</translation>
    </message>
    <message>
        <source>Delete User Failed!</source>
        <translation>删除用户失败!</translation>
    </message>
    <message>
        <source>The number of users isn&apos;t more than 60 !</source>
        <translation>用户数不能超过 60 个!</translation>
    </message>
    <message>
        <source>Add User Dlg</source>
        <translation>添加用户</translation>
    </message>
    <message>
        <source>The number of groups isn&apos;t more than 50 !</source>
        <translation>组数不能超过 50 个!</translation>
    </message>
    <message>
        <source>Add Group Dlg</source>
        <translation>添加组</translation>
    </message>
    <message>
        <source>Modify Group Dlg</source>
        <translation>修改组</translation>
    </message>
    <message>
        <source>Modify User Dlg</source>
        <translation>修改用户</translation>
    </message>
    <message>
        <source>Delete Group Dlg</source>
        <translation>删除组</translation>
    </message>
    <message>
        <source>Modify Password Dlg</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The password of the account this client logs in with was changed. Update the password saved for this device?</source>
        <translation>本客户端登录所用账户的密码已更改。是否更新为该设备保存的密码?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Please Select One User!</source>
        <translation>请选择一个用户!</translation>
    </message>
    <message>
        <source>Admin are not allowed to delete!</source>
        <translation>不允许删除管理员!</translation>
    </message>
    <message>
        <source>Are you sure to delete this User?</source>
        <translation>确定要删除该用户吗?</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message>
        <source>AlarmConfig</source>
        <translation>报警配置</translation>
    </message>
    <message>
        <source>AlarmIO</source>
        <translation>报警输入输出</translation>
    </message>
    <message>
        <source>AutoMaintain</source>
        <translation>自动维护</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>ChannelTitle</source>
        <translation>通道标题</translation>
    </message>
    <message>
        <source>CommConfig</source>
        <translation>串口配置</translation>
    </message>
    <message>
        <source>CtrlPanel</source>
        <translation>控制面板</translation>
    </message>
    <message>
        <source>DefaultConfig</source>
        <translation>默认配置</translation>
    </message>
    <message>
        <source>DelLog</source>
        <translation>删除日志</translation>
    </message>
    <message>
        <source>EncodeConfig</source>
        <translation>编码配置</translation>
    </message>
    <message>
        <source>GeneralConfig</source>
        <translation>常规配置</translation>
    </message>
    <message>
        <source>ModifyLanguage</source>
        <translation>修改语言</translation>
    </message>
    <message>
        <source>ModifyVideoMode</source>
        <translation>修改视频制式</translation>
    </message>
    <message>
        <source>Monitor_01</source>
        <translation>监控_01</translation>
    </message>
    <message>
        <source>Monitor_02</source>
        <translation>监控_02</translation>
    </message>
    <message>
        <source>Monitor_03</source>
        <translation>监控_03</translation>
    </message>
    <message>
        <source>Monitor_04</source>
        <translation>监控_04</translation>
    </message>
    <message>
        <source>Monitor_05</source>
        <translation>监控_05</translation>
    </message>
    <message>
        <source>Monitor_06</source>
        <translation>监控_06</translation>
    </message>
    <message>
        <source>Monitor_07</source>
        <translation>监控_07</translation>
    </message>
    <message>
        <source>Monitor_08</source>
        <translation>监控_08</translation>
    </message>
    <message>
        <source>Monitor_09</source>
        <translation>监控_09</translation>
    </message>
    <message>
        <source>Monitor_10</source>
        <translation>监控_10</translation>
    </message>
    <message>
        <source>Monitor_11</source>
        <translation>监控_11</translation>
    </message>
    <message>
        <source>Monitor_12</source>
        <translation>监控_12</translation>
    </message>
    <message>
        <source>Monitor_13</source>
        <translation>监控_13</translation>
    </message>
    <message>
        <source>Monitor_14</source>
        <translation>监控_14</translation>
    </message>
    <message>
        <source>Monitor_15</source>
        <translation>监控_15</translation>
    </message>
    <message>
        <source>Monitor_16</source>
        <translation>监控_16</translation>
    </message>
    <message>
        <source>Monitor_17</source>
        <translation>监控_17</translation>
    </message>
    <message>
        <source>Monitor_18</source>
        <translation>监控_18</translation>
    </message>
    <message>
        <source>Monitor_19</source>
        <translation>监控_19</translation>
    </message>
    <message>
        <source>Monitor_20</source>
        <translation>监控_20</translation>
    </message>
    <message>
        <source>Monitor_21</source>
        <translation>监控_21</translation>
    </message>
    <message>
        <source>Monitor_22</source>
        <translation>监控_22</translation>
    </message>
    <message>
        <source>Monitor_23</source>
        <translation>监控_23</translation>
    </message>
    <message>
        <source>Monitor_24</source>
        <translation>监控_24</translation>
    </message>
    <message>
        <source>Monitor_25</source>
        <translation>监控_25</translation>
    </message>
    <message>
        <source>Monitor_26</source>
        <translation>监控_26</translation>
    </message>
    <message>
        <source>Monitor_27</source>
        <translation>监控_27</translation>
    </message>
    <message>
        <source>Monitor_28</source>
        <translation>监控_28</translation>
    </message>
    <message>
        <source>Monitor_29</source>
        <translation>监控_29</translation>
    </message>
    <message>
        <source>Monitor_30</source>
        <translation>监控_30</translation>
    </message>
    <message>
        <source>Monitor_31</source>
        <translation>监控_31</translation>
    </message>
    <message>
        <source>Monitor_32</source>
        <translation>监控_32</translation>
    </message>
    <message>
        <source>NetConfig</source>
        <translation>网络配置</translation>
    </message>
    <message>
        <source>OutputConfig</source>
        <translation>输出配置</translation>
    </message>
    <message>
        <source>PTZControl</source>
        <translation>云台控制</translation>
    </message>
    <message>
        <source>PtzConfig</source>
        <translation>云台配置</translation>
    </message>
    <message>
        <source>QueryLog</source>
        <translation>查询日志</translation>
    </message>
    <message>
        <source>TourConfig</source>
        <translation>轮巡配置</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>RecordConfig</source>
        <translation>录像配置</translation>
    </message>
    <message>
        <source>Replay_01</source>
        <translation>回放_01</translation>
    </message>
    <message>
        <source>Replay_02</source>
        <translation>回放_02</translation>
    </message>
    <message>
        <source>Replay_03</source>
        <translation>回放_03</translation>
    </message>
    <message>
        <source>Replay_04</source>
        <translation>回放_04</translation>
    </message>
    <message>
        <source>Replay_05</source>
        <translation>回放_05</translation>
    </message>
    <message>
        <source>Replay_06</source>
        <translation>回放_06</translation>
    </message>
    <message>
        <source>Replay_07</source>
        <translation>回放_07</translation>
    </message>
    <message>
        <source>Replay_08</source>
        <translation>回放_08</translation>
    </message>
    <message>
        <source>Replay_09</source>
        <translation>回放_09</translation>
    </message>
    <message>
        <source>Replay_10</source>
        <translation>回放_10</translation>
    </message>
    <message>
        <source>Replay_11</source>
        <translation>回放_11</translation>
    </message>
    <message>
        <source>Replay_12</source>
        <translation>回放_12</translation>
    </message>
    <message>
        <source>Replay_13</source>
        <translation>回放_13</translation>
    </message>
    <message>
        <source>Replay_14</source>
        <translation>回放_14</translation>
    </message>
    <message>
        <source>Replay_15</source>
        <translation>回放_15</translation>
    </message>
    <message>
        <source>Replay_17</source>
        <translation>回放_17</translation>
    </message>
    <message>
        <source>Replay_18</source>
        <translation>回放_18</translation>
    </message>
    <message>
        <source>Replay_19</source>
        <translation>回放_19</translation>
    </message>
    <message>
        <source>Replay_20</source>
        <translation>回放_20</translation>
    </message>
    <message>
        <source>Replay_16</source>
        <translation>回放_16</translation>
    </message>
    <message>
        <source>Replay_21</source>
        <translation>回放_21</translation>
    </message>
    <message>
        <source>Replay_22</source>
        <translation>回放_22</translation>
    </message>
    <message>
        <source>Replay_23</source>
        <translation>回放_23</translation>
    </message>
    <message>
        <source>Replay_24</source>
        <translation>回放_24</translation>
    </message>
    <message>
        <source>Replay_25</source>
        <translation>回放_25</translation>
    </message>
    <message>
        <source>Replay_26</source>
        <translation>回放_26</translation>
    </message>
    <message>
        <source>Replay_27</source>
        <translation>回放_27</translation>
    </message>
    <message>
        <source>Replay_28</source>
        <translation>回放_28</translation>
    </message>
    <message>
        <source>Replay_29</source>
        <translation>回放_29</translation>
    </message>
    <message>
        <source>Replay_30</source>
        <translation>回放_30</translation>
    </message>
    <message>
        <source>Replay_31</source>
        <translation>回放_31</translation>
    </message>
    <message>
        <source>Replay_32</source>
        <translation>回放_32</translation>
    </message>
    <message>
        <source>ShutDown</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>StorageManager</source>
        <translation>存储管理</translation>
    </message>
    <message>
        <source>SysInfo</source>
        <translation>系统信息</translation>
    </message>
    <message>
        <source>SysUpgrade</source>
        <translation>系统升级</translation>
    </message>
    <message>
        <source>Talk_01</source>
        <translation>对讲_01</translation>
    </message>
    <message>
        <source>VideoConfig</source>
        <translation>视频配置</translation>
    </message>
    <message>
        <source>IPCCamera</source>
        <translation>IPC 摄像机</translation>
    </message>
    <message>
        <source>DigitalManager</source>
        <translation>数字通道管理</translation>
    </message>
    <message>
        <source>ColorConfig</source>
        <translation>颜色配置</translation>
    </message>
    <message>
        <source>TVadjustConfig</source>
        <translation>输出调节配置</translation>
    </message>
    <message>
        <source>AlarmOutConfig</source>
        <translation>报警输出配置</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>监控</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>ImExport</source>
        <translation>导入导出</translation>
    </message>
</context>
<context>
    <name>CUserManagerDeleteGroup</name>
    <message>
        <source>CUserManagerDeleteGroup</source>
        <translation>CUserManagerDeleteGroup</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>GroupName</source>
        <translation>组名</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>It exists Users in this Group!</source>
        <translation>该组中存在用户!</translation>
    </message>
    <message>
        <source>This Group is not existing!</source>
        <translation>该组不存在!</translation>
    </message>
    <message>
        <source>Delete Group Failed!</source>
        <translation>删除组失败!</translation>
    </message>
    <message>
        <source>Delete Group Success!</source>
        <translation>删除组成功!</translation>
    </message>
</context>
<context>
    <name>CUserManagerModifyPassword</name>
    <message>
        <source>CUserManagerModifyPassword</source>
        <translation>CUserManagerModifyPassword</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Old Password</source>
        <translation>旧密码</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The New Password is not the same with the Confirm Password !</source>
        <translation>新密码与确认密码不一致!</translation>
    </message>
    <message>
        <source>Modify Password Success!</source>
        <translation>修改密码成功!</translation>
    </message>
    <message>
        <source>Modify Password Failed!</source>
        <translation>修改密码失败!</translation>
    </message>
</context>
<context>
    <name>CUserManagerModifyUser</name>
    <message>
        <source>CUserManagerModifyUser</source>
        <translation>CUserManagerModifyUser</translation>
    </message>
    <message>
        <source>Sharable</source>
        <translation>可复用</translation>
    </message>
    <message>
        <source>SelectAll</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>User name can not contain .[ ] %\ can not begin with &amp;, also can not be empty</source>
        <translation>用户名不能包含 .[ ] %\ ,不能以 &amp; 开头,也不能为空</translation>
    </message>
    <message>
        <source>Empty Authority</source>
        <translation>权限为空</translation>
    </message>
    <message>
        <source>Modify User Success!</source>
        <translation>修改用户成功!</translation>
    </message>
    <message>
        <source>Modify User Failed!</source>
        <translation>修改用户失败!</translation>
    </message>
</context>
<context>
    <name>CUserManagerSafeQuestion</name>
    <message>
        <source>Please set security questiones to reset your password later</source>
        <translation>请设置安全问题,以便日后重置密码</translation>
    </message>
    <message>
        <source>SafeQuestion</source>
        <translation>安全问题</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>问题</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>答案</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>My contact information</source>
        <translation>我的联系方式</translation>
    </message>
    <message>
        <source>Reset password by verification code</source>
        <translation>通过验证码重置密码</translation>
    </message>
    <message>
        <source>Get a verification code directly using your mobile app</source>
        <translation>使用手机应用直接获取验证码</translation>
    </message>
    <message>
        <source>The verification code is sent directly to the reserved contact information</source>
        <translation>验证码将直接发送到预留的联系方式</translation>
    </message>
    <message>
        <source>Recommends you write down your questions and answers and store it in a secure location</source>
        <translation>建议您记下问题和答案,并保存在安全的地方</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Safe Qustion</source>
        <translation>安全问题</translation>
    </message>
    <message>
        <source>PhoneNum</source>
        <translation>电话号码</translation>
    </message>
    <message>
        <source>SafeEmail</source>
        <translation>安全邮箱</translation>
    </message>
    <message>
        <source>Security issues cannot be the same!</source>
        <translation>安全问题不能相同!</translation>
    </message>
    <message>
        <source>Security issues must be set!</source>
        <translation>必须设置安全问题!</translation>
    </message>
    <message>
        <source>Answer do not match!</source>
        <translation>答案不匹配!</translation>
    </message>
    <message>
        <source>Answer cannot be empty!</source>
        <translation>答案不能为空!</translation>
    </message>
    <message>
        <source>Contact cannot be empty!</source>
        <translation>联系方式不能为空!</translation>
    </message>
    <message>
        <source>Phone Number Error!</source>
        <translation>电话号码错误!</translation>
    </message>
    <message>
        <source>Email Format Error!</source>
        <translation>邮箱格式错误!</translation>
    </message>
</context>
<context>
    <name>CVDBlindDetect</name>
    <message>
        <source>CVDBlindDetect</source>
        <translation>CVDBlindDetect</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>灵敏度</translation>
    </message>
</context>
<context>
    <name>CVDMotionDetect</name>
    <message>
        <source>CVDMotionDetect</source>
        <translation>CVDMotionDetect</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>HumanoidDetect</source>
        <translation>人形检测</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>灵敏度</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>SoundPlayType</source>
        <translation>声音播放类型</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>规则</translation>
    </message>
    <message>
        <source>Alarm Lights</source>
        <translation>报警灯</translation>
    </message>
</context>
<context>
    <name>CVDVideoLoss</name>
    <message>
        <source>CVDVideoLoss</source>
        <translation>CVDVideoLoss</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
</context>
<context>
    <name>CVRToolWidget</name>
    <message>
        <source>Ball</source>
        <translation>球形</translation>
    </message>
    <message>
        <source>Ball_Hat</source>
        <translation>球形_帽</translation>
    </message>
    <message>
        <source>Ball_Bowl</source>
        <translation>球形_碗</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>圆柱</translation>
    </message>
    <message>
        <source>Cylinders</source>
        <translation>圆柱组</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Rectangle_2R</source>
        <translation>矩形_2R</translation>
    </message>
    <message>
        <source>Grid_4R</source>
        <translation>网格_4R</translation>
    </message>
    <message>
        <source>Grid_1O_5R</source>
        <translation>网格_1O_5R</translation>
    </message>
    <message>
        <source>Grid_1L_2R</source>
        <translation>网格_1L_2R</translation>
    </message>
    <message>
        <source>Grid_3R</source>
        <translation>网格_3R</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>吸顶</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>壁挂</translation>
    </message>
</context>
<context>
    <name>CVToolBtnPanel</name>
    <message>
        <source>Split</source>
        <translation>分屏</translation>
    </message>
    <message>
        <source>Save View</source>
        <translation>保存视图</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>轮巡</translation>
    </message>
    <message>
        <source>Cannot change window mode</source>
        <translation>无法更改窗口模式</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>全部</translation>
    </message>
</context>
<context>
    <name>CVideoAnalyseConfig</name>
    <message>
        <source>CVideoAnalyseConfig</source>
        <translation>CVideoAnalyseConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Arithmetic</source>
        <translation>算法</translation>
    </message>
    <message>
        <source>Regulation</source>
        <translation>规则</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Show traces</source>
        <translation>显示轨迹</translation>
    </message>
    <message>
        <source>DisplayRegulation</source>
        <translation>显示规则</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Surrounding the alert</source>
        <translation>周界警戒</translation>
    </message>
    <message>
        <source>Items care</source>
        <translation>物品看护</translation>
    </message>
    <message>
        <source>Video diagnostic</source>
        <translation>视频诊断</translation>
    </message>
    <message>
        <source>Dome Camera</source>
        <translation>球机</translation>
    </message>
    <message>
        <source>The time of intelligentAnalyse delay must be more than the 10!</source>
        <translation>智能分析延时必须大于 10!</translation>
    </message>
    <message>
        <source>The time of intelligentAnalyse delay must be less than the 3000!</source>
        <translation>智能分析延时必须小于 3000!</translation>
    </message>
</context>
<context>
    <name>CVideoColorDlg</name>
    <message>
        <source>Video Color</source>
        <translation>视频颜色</translation>
    </message>
    <message>
        <source>IrcutClose</source>
        <translation>红外滤片关</translation>
    </message>
    <message>
        <source>IrcutOpen</source>
        <translation>红外滤片开</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色度</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>增益</translation>
    </message>
    <message>
        <source>Horizontal Acutance</source>
        <translation>水平锐度</translation>
    </message>
    <message>
        <source>Vertical Acutance</source>
        <translation>垂直锐度</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>镜像</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>翻转</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Get Video Color Failed</source>
        <translation>获取视频颜色失败</translation>
    </message>
    <message>
        <source>Save Fail</source>
        <translation>保存失败</translation>
    </message>
    <message>
        <source>Save Success !</source>
        <translation>保存成功!</translation>
    </message>
</context>
<context>
    <name>CVideoDetectConfig</name>
    <message>
        <source>Camera Masking</source>
        <translation>视频遮挡</translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>视频丢失</translation>
    </message>
</context>
<context>
    <name>CVideoWidget</name>
    <message>
        <source>Unbinding Channel</source>
        <translation>解绑通道</translation>
    </message>
</context>
<context>
    <name>CWaitingWidget</name>
    <message>
        <source>10(s)</source>
        <translation>10(秒)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
</context>
<context>
    <name>CWizardDlg</name>
    <message>
        <source>Wizard</source>
        <translation>向导</translation>
    </message>
    <message>
        <source>Select a way to add some devices.</source>
        <translation>选择一种添加设备的方式。</translation>
    </message>
    <message>
        <source>Add devices automatically</source>
        <translation>自动添加设备</translation>
    </message>
    <message>
        <source>Add devices manually</source>
        <translation>手动添加设备</translation>
    </message>
    <message>
        <source>Do not show next time</source>
        <translation>下次不再显示</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please wait for the program to automatically add nearby devices</source>
        <translation>请等待程序自动添加附近的设备</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>This operation may modify the device&apos;s IP address,whether to continue?</source>
        <translation>此操作可能会修改设备的 IP 地址,是否继续?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>CXmlFile</name>
    <message>
        <source>Cannot open the file: %1</source>
        <translation>无法打开文件: %1</translation>
    </message>
    <message>
        <source>The file is larger than %1 bytes.</source>
        <translation>文件大于 %1 字节。</translation>
    </message>
    <message>
        <source>Cannot read the file: %1</source>
        <translation>无法读取文件: %1</translation>
    </message>
    <message>
        <source>The file is not a valid XML document.</source>
        <translation>该文件不是有效的 XML 文档。</translation>
    </message>
    <message>
        <source>The file nests elements deeper than %1 levels.</source>
        <translation>文件中元素的嵌套深度超过 %1 层。</translation>
    </message>
    <message>
        <source>The file is not a valid XML document (line %1).</source>
        <translation>该文件不是有效的 XML 文档(第 %1 行)。</translation>
    </message>
    <message>
        <source>The file is not a valid XML document (text outside the elements).</source>
        <translation>该文件不是有效的 XML 文档(元素之外有文本)。</translation>
    </message>
    <message>
        <source>Cannot create the file: %1</source>
        <translation>无法创建文件: %1</translation>
    </message>
    <message>
        <source>Cannot write the file: %1</source>
        <translation>无法写入文件: %1</translation>
    </message>
</context>
<context>
    <name>ContralPanel</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>FilterWidget</name>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Clear text</source>
        <translation>清除文本</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Loading</source>
        <translation>正在加载</translation>
    </message>
    <message>
        <source>Logouting</source>
        <translation>正在注销</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>地图</translation>
    </message>
</context>
<context>
    <name>QSubWidget</name>
    <message>
        <source>VR Tools</source>
        <translation>VR 工具</translation>
    </message>
</context>
<context>
    <name>QTVWallScene</name>
    <message>
        <source>Not Edit Status!</source>
        <translation>不在编辑状态!</translation>
    </message>
</context>
<context>
    <name>SideBar</name>
    <message>
        <source>PTZ</source>
        <translation>云台</translation>
    </message>
    <message>
        <source>VideoColor</source>
        <translation>视频颜色</translation>
    </message>
</context>
<context>
    <name>cuartconfig</name>
    <message>
        <source>cuartconfig</source>
        <translation>cuartconfig</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>General</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>Ranging</source>
        <translation>测距</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>透明</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>数据位</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>停止位</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>校验</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
</TS>
