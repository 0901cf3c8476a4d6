<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Error</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«%1» не является допустимым числом с плавающей точкой</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Недопустимая операция с плавающей точкой</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Деление на ноль в операции с плавающей точкой</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Переполнение в операции с плавающей точкой</translation>
    </message>
</context>
<context>
    <name>InfoWindow</name>
    <message>
        <source>Info</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Значок программы</translation>
    </message>
    <message>
        <source>Tipplomat 2000 is a freeware program to show you how fast you could get drunk.</source>
        <translation>Tipplomat 2000 — бесплатная программа, которая покажет, как быстро можно опьянеть.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Please enter your weight:</source>
        <translation>Введите свой вес:</translation>
    </message>
    <message>
        <source>Please enter the consummation duration:</source>
        <translation>Введите длительность застолья:</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ч</translation>
    </message>
    <message>
        <source>drunk</source>
        <translation>опьянение</translation>
    </message>
    <message>
        <source>blackouts</source>
        <translation>отключка</translation>
    </message>
    <message>
        <source>death</source>
        <translation>смерть</translation>
    </message>
    <message>
        <source>&amp;New Tipplomat</source>
        <translation>&amp;Новый тест</translation>
    </message>
    <message>
        <source>Please enter the alcool pourcentage of the bottle:</source>
        <translation>Введите крепость напитка в бутылке:</translation>
    </message>
    <message>
        <source>Please enter how much did you drink from this bottle:</source>
        <translation>Введите, сколько выпито из этой бутылки:</translation>
    </message>
    <message>
        <source>litre(s)</source>
        <translation>л</translation>
    </message>
    <message>
        <source>C&amp;alculate now</source>
        <translation>&amp;Рассчитать</translation>
    </message>
    <message>
        <source>N&amp;ext Bottle</source>
        <translation>Ещё &amp;бутылка</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Инфо</translation>
    </message>
    <message>
        <source>Blood alcohol</source>
        <translation>Алкоголь в крови</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>No entry</source>
        <translation>Въезд запрещён</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>You can drive as long as you want to, without any problems. But remember a drink more and you will also have to much alcool in your blood. You have already %1 for thousand.</source>
        <translation>Можете ездить сколько угодно, без всяких проблем. Но помните: ещё рюмка — и у вас тоже будет слишком много алкоголя в крови. У вас уже %1&#xa0;промилле.</translation>
    </message>
    <message>
        <source>You already have too much alcool in the blood to drive a car. But you can still take your bike to drive in town and to drink more. You have already %1 for thousand.</source>
        <translation>Для машины алкоголя в крови у вас уже многовато. Но можно сесть на велосипед, съездить в город и выпить ещё. У вас уже %1&#xa0;промилле.</translation>
    </message>
    <message>
        <source>You are drunk now: leave the car and the bike where they are, and go home on foot or let a sober friend drive you. You have %1 for thousand.</source>
        <translation>Вы пьяны: оставьте машину и велосипед, где стоят, и идите домой пешком или пусть вас отвезёт трезвый друг. У вас %1&#xa0;промилле.</translation>
    </message>
    <message>
        <source>Hey, you can not know that you drunk so much, because you do not know anymore what happened then. You should have had a big blackout. You have %1 for thousand.</source>
        <translation>Эй, вы не можете знать, что столько выпили, ведь вы уже не помните, что было. Наверняка у вас была знатная отключка. У вас %1&#xa0;промилле.</translation>
    </message>
    <message>
        <source>Hey, do not play with this alcool meter. If you drunk so much you should be death now (please remark the should). You have %1 for thousand.</source>
        <translation>Эй, не балуйтесь с этим алкотестером. Если бы вы столько выпили, вы бы уже были мертвы (заметьте: «бы»). У вас %1&#xa0;промилле.</translation>
    </message>
    <message>
        <source>I think you are a current drinker and you have training in do this. You know it is not healthy do be so drunk, so make a break and wait some days to drink some other alcool. You have %1 for thousand.</source>
        <translation>Думаю, вы пьёте регулярно и у вас большой опыт. Вы знаете, что так напиваться вредно, так что сделайте перерыв на пару дней, прежде чем снова пить. У вас %1&#xa0;промилле.</translation>
    </message>
</context>
<context>
    <name>tipplomat::GlyphButton</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Все</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
</context>
<context>
    <name>tipplomat::MainWindow</name>
    <message>
        <source>%1 per mille</source>
        <translation>%1 промилле</translation>
    </message>
    <message>
        <source>%1. Bottle</source>
        <extracomment>The caption of the box around the current bottle&apos;s fields; %1 is the bottle&apos;s number.</extracomment>
        <translation>Бутылка %1</translation>
    </message>
</context>
</TS>
